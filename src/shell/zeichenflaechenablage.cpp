/*
 * Hands drag and drop events on the drawing surface to takers registered by MIME type. Registering
 * creates one filter object below the surface and puts the taker into its list; the filter then
 * answers the surface's events from that list. The query and the drop called from code use the
 * same filter but never create it, so they answer false until a first taker is registered. The
 * list widget is a drag source that offers an entry's text under the MIME type it was built with.
 */
#include "shell/zeichenflaechenablage.h"

#include <QDropEvent>
#include <QEvent>
#include <QMimeData>
#include <vector>

#include "shell/fenster.h"
#include "shell/zeichenflaeche.h"

namespace {

const QString filtername = QStringLiteral("Zeichenflaechenablage");

// The surface's filter of drag and drop events and its takers by type.
class Ablagefilter : public QObject
{
public:
    explicit Ablagefilter(QObject *eltern) : QObject(eltern) { setObjectName(filtername); }

    // A MIME type has one taker. Registering it again replaces the taker in place, so its rank in
    // the search order stays.
    void anmelden(const QString &mimetyp, Ablagenehmer nehmer)
    {
        for (auto &eintrag : nehmer_)
            if (eintrag.first == mimetyp) {
                eintrag.second = std::move(nehmer);
                return;
            }
        nehmer_.emplace_back(mimetyp, std::move(nehmer));
    }

    // The order of registration decides when the data has several known formats. The pointer leads
    // into nehmer_, so a later registration can make it invalid; use it at once.
    const Ablagenehmer *nehmer(const QMimeData &daten) const
    {
        for (const auto &[typ, nehmer] : nehmer_)
            if (daten.hasFormat(typ))
                return &nehmer;
        return nullptr;
    }

    bool ablegen(const QMimeData &daten, QPoint punkt) const
    {
        for (const auto &[typ, nehmer] : nehmer_)
            if (daten.hasFormat(typ)) {
                // A copy: the taker may register again while it runs.
                const Ablagenehmer aufruf = nehmer;
                aufruf(daten.data(typ), punkt);
                return true;
            }
        return false;
    }

protected:
    bool eventFilter(QObject *ziel, QEvent *ereignis) override
    {
        // Returning false lets the surface handle the event itself; true ends its handling here.
        const QEvent::Type art = ereignis->type();
        if (art != QEvent::DragEnter && art != QEvent::DragMove && art != QEvent::Drop)
            return QObject::eventFilter(ziel, ereignis);
        // The drag enter and drag move events derive from QDropEvent, so one cast serves all three
        // types.
        auto *e = static_cast<QDropEvent *>(ereignis);
        if (!e->mimeData() || !nehmer(*e->mimeData()))
            return false;
        // accept() keeps the action set here, so a source that proposed a move is told that its
        // data was copied.
        e->setDropAction(Qt::CopyAction);
        e->accept();
        if (art == QEvent::Drop)
            ablegen(*e->mimeData(), e->position().toPoint());
        return true;
    }

private:
    std::vector<std::pair<QString, Ablagenehmer>> nehmer_;
};

Ablagefilter *filter(TFenster &f, bool anlegen)
{
    if (!f.Zeichenflaeche)
        return nullptr;
    auto *vorhanden = f.Zeichenflaeche->findChild<Ablagefilter *>(filtername, Qt::FindDirectChildrenOnly);
    if (vorhanden || !anlegen)
        return vorhanden;
    // The surface is the parent and deletes the filter with itself. Events reach the filter only
    // because drops are switched on as well.
    auto *neu = new Ablagefilter(f.Zeichenflaeche);
    f.Zeichenflaeche->setAcceptDrops(true);
    f.Zeichenflaeche->installEventFilter(neu);
    return neu;
}

} // namespace

void ablageanmelden(TFenster &f, const QString &mimetyp, Ablagenehmer nehmer)
{
    if (Ablagefilter *a = filter(f, true))
        a->anmelden(mimetyp, std::move(nehmer));
}

bool ablageannehmbar(TFenster &f, const QMimeData &daten)
{
    const Ablagefilter *a = filter(f, false);
    return a && a->nehmer(daten);
}

bool ablegen(TFenster &f, const QMimeData &daten, QPoint punkt)
{
    const Ablagefilter *a = filter(f, false);
    return a && a->ablegen(daten, punkt);
}

Ziehliste::Ziehliste(const QString &mimetyp, QWidget *eltern) : QListWidget(eltern), mimetyp_(mimetyp)
{
    setDragEnabled(true);
    setDragDropMode(QAbstractItemView::DragOnly);
    setDefaultDropAction(Qt::CopyAction);
}

QStringList Ziehliste::mimeTypes() const
{
    return {mimetyp_};
}

QMimeData *Ziehliste::mimeData(const QList<QListWidgetItem *> &eintraege) const
{
    // Without data Qt starts no drag. Otherwise only the first entry travels, and the caller takes
    // over the QMimeData.
    if (eintraege.isEmpty() || !eintraege.front())
        return nullptr;
    auto *daten = new QMimeData;
    daten->setData(mimetyp_, eintraege.front()->text().toUtf8());
    return daten;
}
