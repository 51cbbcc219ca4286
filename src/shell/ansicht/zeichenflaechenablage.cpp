/*
 * Routes a drop on the drawing surface to the function registered for its MIME type. The
 * registrations live in one list object, a child of the surface, created by the first registration
 * together with the drop filter that queries it. The free functions look that object up on each
 * call, so nothing is cached here if the surface goes away. Ziehliste is the sending side and
 * supplies the data under a single type.
 */
#include "shell/ansicht/zeichenflaechenablage.h"

#include <QMimeData>
#include <vector>

#include "platform/steuerelemente/ablagefilter.h"
#include "shell/ansicht/zeichnungsansicht.h"
#include "shell/ansicht/zeichenflaeche.h"

namespace {

const QString listenname = QStringLiteral("Zeichenflaechenablage");

// The surface's takers of drops by type; the surface's drop filter asks it.
class Ablagenehmerliste : public QObject
{
public:
    explicit Ablagenehmerliste(QObject *eltern) : QObject(eltern) { setObjectName(listenname); }

    void anmelden(const QString &mimetyp, Ablagenehmer nehmer)
    {
        for (auto &eintrag : nehmer_)
            if (eintrag.first == mimetyp) {
                // Replacing in place keeps the type's position, and with it its precedence in the
                // searches below.
                eintrag.second = std::move(nehmer);
                return;
            }
        nehmer_.emplace_back(mimetyp, std::move(nehmer));
    }

    // The pointer refers into the vector, so a later anmelden can invalidate it.
    const Ablagenehmer *nehmer(const QMimeData *daten) const
    {
        if (daten)
            for (const auto &[typ, nehmer] : nehmer_)
                if (daten->hasFormat(typ))
                    return &nehmer;
        return nullptr;
    }

    bool ablegen(const QMimeData &daten, QPoint punkt) const
    {
        // Registration order decides, not the order of the data's formats: with A registered
        // before B, data offering B and A goes to A.
        for (const auto &[typ, nehmer] : nehmer_)
            if (daten.hasFormat(typ)) {
                // A copy: the taker may register again while it runs.
                const Ablagenehmer aufruf = nehmer;
                aufruf(daten.data(typ), punkt);
                return true;
            }
        return false;
    }

private:
    std::vector<std::pair<QString, Ablagenehmer>> nehmer_;
};

Ablagenehmerliste *liste(bool anlegen)
{
    TZeichenflaeche *flaeche = Zeichnungsansicht ? Zeichnungsansicht->Zeichenflaeche : nullptr;
    if (!flaeche)
        return nullptr;
    // The class has no Q_OBJECT, so the search tells the list apart by its name alone; no other
    // direct child may carry it.
    auto *vorhanden =
        flaeche->findChild<Ablagenehmerliste *>(listenname, Qt::FindDirectChildrenOnly);
    if (vorhanden || !anlegen)
        return vorhanden;
    auto *neu = new Ablagenehmerliste(flaeche);
    ablagefilteranlegen(
        *flaeche, [neu](const QMimeData *daten) { return neu->nehmer(daten) != nullptr; },
        [neu](const QMimeData *daten, QPoint punkt) { neu->ablegen(*daten, punkt); });
    return neu;
}

} // namespace

void ablageanmelden(const QString &mimetyp, Ablagenehmer nehmer)
{
    // Without a surface the registration is dropped, not kept for later.
    if (Ablagenehmerliste *l = liste(true))
        l->anmelden(mimetyp, std::move(nehmer));
}

bool ablageannehmbar(const QMimeData &daten)
{
    const Ablagenehmerliste *l = liste(false);
    return l && l->nehmer(&daten);
}

bool ablegen(const QMimeData &daten, QPoint punkt)
{
    const Ablagenehmerliste *l = liste(false);
    return l && l->ablegen(daten, punkt);
}

Ziehliste::Ziehliste(const QString &mimetyp, QWidget *eltern) : QListWidget(eltern), mimetyp_(mimetyp)
{
    setDragEnabled(true);
    setDragDropMode(QAbstractItemView::DragOnly);
    // With a copy action the view does not remove the dragged entry.
    setDefaultDropAction(Qt::CopyAction);
}

QStringList Ziehliste::mimeTypes() const
{
    return {mimetyp_};
}

QMimeData *Ziehliste::mimeData(const QList<QListWidgetItem *> &eintraege) const
{
    // A null result keeps the view from starting a drag.
    if (eintraege.isEmpty() || !eintraege.front())
        return nullptr;
    auto *daten = new QMimeData;
    daten->setData(mimetyp_, eintraege.front()->text().toUtf8());
    return daten;
}
