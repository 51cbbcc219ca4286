/*
 * Connects a drawing entry with its information dialog and supplies the steps the dialogs share. A
 * context command turns the chosen entry into a kind with kontextinfoart, and objektinfooeffnen
 * calls the opener registered for that kind. Around the dialog, the helpers drop a stray mouse
 * event, set the global dialog flags and clear them again in infoabschliessen. Write-back is a
 * bracket: infozurueckschreibenbeginnen erases the old picture, selects the entry and makes the
 * undo copy, the dialog assigns its values through the globals, and infozurueckschreibenbeenden
 * redraws and restores those globals.
 */
#include "shell/objektinfo/objektinfo.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QToolButton>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QIcon>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPointer>
#include <QTimer>
#include <array>

#include "kernel/auswahl/auswahl.h"
#include "kernel/auswahl/objektsuche.h"
#include "kernel/speicher/attributzugriff.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/linienstilposition.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/undo.h"
#include "kernel/speicher/geometriezugriff.h"
#include "platform/feld.h"
#include "platform/hilfe.h"
#include "render/linienstilbilder.h"
#include "shell/fenster/formen.h"
#include "shell/fenster/menues.h"
#include "shell/fenster/raumfenster.h"
#include "shell/objektinfo/linieninfo.h"
#include "shell/objektinfo/markerinfo.h"
#include "styles/linienstile.h"

namespace {

// The openers of this file's kinds; text and comment (Objektinfo::text,
// ::kommentar) register from the text tools, which own the flow-text
// editor's call.
const Infoanmeldung hilfslinienanmeldung(Objektinfo::hilfslinie, &hilfslinieninfozeigen);
const Infoanmeldung markeranmeldung(Objektinfo::marker, &markerinfozeigen);

bool mausereignis(QEvent::Type typ)
{
    switch (typ) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel: return true;
    default: return false;
    }
}

// Swallows the first mouse event for a widget of the main window that
// arrives before the event loop has gone round once; then removes itself.
class Mausnachrichtfilter : public QObject
{
public:
    explicit Mausnachrichtfilter(QWidget *fenster) : QObject(fenster), fenster_(fenster) {}

    // Called from the event filter or from the timer, whichever comes first; the flag makes a
    // second call harmless. Deletion is deferred because the call can come from within this
    // object's own eventFilter.
    void beenden()
    {
        if (beendet_)
            return;
        beendet_ = true;
        QCoreApplication::instance()->removeEventFilter(this);
        deleteLater();
    }

protected:
    // Installed on the application, so it sees the events of every object. Returning false lets an
    // event through, true swallows it.
    bool eventFilter(QObject *ziel, QEvent *ereignis) override
    {
        if (beendet_ || !mausereignis(ereignis->type()) || !ziel->isWidgetType())
            return false;
        // The widget check above must come first, as it makes this cast valid. A dialog is a
        // window of its own, so its mouse events pass.
        if (static_cast<QWidget *>(ziel)->window() != fenster_)
            return false;
        beenden();
        return true;
    }

private:
    QWidget *fenster_;
    bool beendet_ = false;
};

} // namespace

// A kind without a registered opener is silently ignored.
void objektinfooeffnen(Objektinfo art)
{
    if (Infooeffner oeffner = infooeffnerlesen(art))
        oeffner();
}

// Entries count from 1. On false, art is left unchanged, so callers must check the result before
// using it.
bool kontextinfoart(int32_t eintrag, Objektinfo &art)
{
    if (eintrag < 1 || eintrag > speicher.objektanzahl)
        return false;
    switch (objekttyplesen(eintrag)) {
    case 1: {
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        linienpunktelesen(eintrag, x1, y1, x2, y2); // leaves the mark codes in pfeilanfang
        // The marker test comes before the auxiliary line test because an auxiliary marker, start
        // code 23 with style 51 for example, belongs in the marker dialog. Bearings pass as well,
        // since only the start code is examined.
        if (global.pfeilanfang >= 21 && global.pfeilanfang <= 29)
            art = Objektinfo::marker;
        else if (hilfsliniepruefen(eintrag))
            art = Objektinfo::hilfslinie;
        else
            art = Objektinfo::linie;
        return true;
    }
    case 2: art = Objektinfo::bogen; return true;
    case 4: art = Objektinfo::bezier; return true;
    case 3:
    case 5: art = Objektinfo::polygon; return true;
    case 6: art = Objektinfo::verlauf; return true;
    case 7: art = Objektinfo::vermassung; return true;
    case 8: art = Objektinfo::gruppe; return true;
    case 16:
    case 39: art = Objektinfo::bitmap; return true;
    case 38: art = Objektinfo::metafile; return true;
    case 17: art = Objektinfo::text; return true;
    default: return false;
    }
}

void Information1Click()
{
    Objektinfo art{};
    if (kontextinfoart(global.gewaehltesobjekt, art))
        objektinfooeffnen(art);
}

// Reads the depth that the object search has stored; nothing is computed here, so the value
// belongs to the latest search.
int32_t gruppentiefe()
{
    return objektsuche.treffertiefe;
}

void mausnachrichtverwerfen()
{
    QCoreApplication *anwendung = QCoreApplication::instance();
    QWidget *fenster = raumfenster().hauptfenster();
    if (!anwendung || !fenster)
        return;
    // Owned by the main window, so it never outlives the window it guards.
    auto *filter = new Mausnachrichtfilter(fenster);
    anwendung->installEventFilter(filter);
    // Only what is pending now: the filter goes at the next turn of the loop.
    QTimer::singleShot(0, filter, [filter] { filter->beenden(); });
}

// The auxiliary flag is only raised here, never lowered; infoabschliessen resets it together with
// the dialog flag.
void infoeroeffnen(bool hilfsobjekt)
{
    mausnachrichtverwerfen();
    global.infodialogaktiv = 1;
    if (hilfsobjekt)
        global.hilfsobjektinfo = 1;
}

// The selection frame is removed only if a selection exists, and before the figure is drawn anew.
void infoanzeigenvorbereiten()
{
    meldewege().zeichnung->cursorclip(false);
    if (speicher.auswahlvorhanden == 1)
        meldewege().zeichnung->rahmenloeschen();
    global.teilbild = 0;
    meldewege().zeichnung->figurzeichnen();
    mausnachrichtverwerfen();
}

// The selection is dropped before the redraw so that the entry no longer appears selected. The two
// dialog flags fall last, so code running during the redraw still finds them set.
void infoabschliessen(bool mausstoppsetzen)
{
    auswahlaufheben();
    global.teilbild = 0;
    meldewege().zeichnung->figurzeichnen();
    if (mausstoppsetzen)
        global.mausstopp = 1;
    global.infodialogaktiv = 0;
    global.hilfsobjektinfo = 0;
}

// The four attributes are saved first because the dialogs pass their new values through these same
// globals. The old picture must be erased before any change, while the entry still has the shape
// and attributes it was drawn with. The result must be handed to infozurueckschreibenbeenden.
Infoattribute infozurueckschreibenbeginnen(int32_t &eintrag)
{
    const Infoattribute gemerkt{global.stift, global.linienstil, global.farbe, global.aktivefolie};
    global.radiermodus = 1;
    meldewege().zeichnung->objektzeichnen(eintrag);
    global.radiermodus = 0;
    infoschrittanlegen(eintrag);
    return gemerkt;
}

// Reduces the selection to this one entry, so assignments that work on the selection reach nothing
// else.
void infoschrittanlegen(int32_t &eintrag)
{
    auswahlleeren();
    auswahlsetzen(eintrag, 1);
    speicher.auswahlvorhanden = 1;
    global.gewaehltesobjekt = eintrag;
    undokopieanlegen();
    // The undo copy may move the chosen entry, so its number is read back from the global into the
    // caller's variable. An index kept from before this call may be stale.
    eintrag = global.gewaehltesobjekt;
}

// The entry is deselected before it is drawn, so it appears in its normal look with the new
// values. Afterwards the current pen, style, colour and sub-layer are back to what they were
// before the dialog.
void infozurueckschreibenbeenden(int32_t eintrag, const Infoattribute &gemerkt)
{
    auswahlsetzen(eintrag, 0);
    speicher.auswahlvorhanden = 0;
    meldewege().zeichnung->objektzeichnen(eintrag);
    global.stift = gemerkt.stift;
    global.linienstil = gemerkt.linienstil;
    global.farbe = gemerkt.farbe;
    global.aktivefolie = gemerkt.aktivefolie;
    global.teilbild = 0;
}

void infohilfezeigen(int thema)
{
    hilfethemazeigen(thema);
}

void infoloeschen(QDialog &dialog)
{
    // reject() returns here at once, so the delete command runs before the opener continues after
    // its modal run, where infoabschliessen clears the selection. The command is looked up by its
    // component name, which must be spelled exactly like this.
    dialog.reject();
    befehlausfuehren("Lschen1");
}

// The buttons belong to the dialog, but the row has no parent yet: the caller must add it to a
// layout and connect the signals. The delete button's object name is a parameter because it
// differs between dialogs.
Infoknoepfe infoknoepfeanlegen(QDialog *dialog, const QString &loeschname)
{
    const auto knopf = [dialog](const char *name, const char *text) {
        auto *k = new QPushButton(QString::fromUtf8(text), dialog);
        k->setObjectName(QString::fromLatin1(name));
        return k;
    };
    Infoknoepfe k{};
    k.loeschen = new QToolButton(dialog);
    k.loeschen->setObjectName(loeschname);
    k.loeschen->setText(QStringLiteral("✕"));
    k.loeschen->setToolTip(QStringLiteral("Löschen"));
    k.ok = knopf("BitBtn1", "&OK");
    // As the default button, OK is also triggered by the Enter key.
    k.ok->setDefault(true);
    k.abbrechen = knopf("BitBtn2", "A&bbrechen");
    k.hilfe = knopf("BitBtn3", "&Hilfe");
    k.zeile = new QHBoxLayout;
    k.zeile->addWidget(k.loeschen);
    k.zeile->addStretch();
    k.zeile->addWidget(k.ok);
    k.zeile->addWidget(k.abbrechen);
    k.zeile->addWidget(k.hilfe);
    return k;
}
