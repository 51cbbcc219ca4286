/*
 * Builds the drawing surface's two context menus from rows of names and captions, refits the first
 * one to the selection, and carries a symbol file from the drop to its place. Items are found
 * again by object name, so the names in the rows, in the command registrations and in
 * kontextmenuanpassen must agree. A symbol drag works through shared state: ziehsymboleinsetzen
 * reads eingabe.ziehsymbol, leaves the anchor in global.punkt1x and punkt1y and sets tool state
 * 119; ziehsymbolablegen relies on both to move the selection.
 */
#include "shell/fenster/kontextmenue.h"

#include <QAction>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QEvent>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>
#include <QUrl>

#include "files/symboldatei.h"
#include "input/eingabezustand.h"
#include "kernel/auswahl/auswahl.h"
#include "kernel/auswahl/auswahlauswertung.h"
#include "kernel/bearbeitung/drehen.h"
#include "kernel/bearbeitung/verschieben.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/meldewege.h"
#include "kernel/speicher/objektspeicher.h"
#include "platform/steuerelemente/ablagefilter.h"
#include "shell/ansicht/cursorhilfen.h"
#include "shell/fenster/fenster.h"
#include "shell/fenster/menues.h"
#include "shell/ansicht/zeichenflaeche.h"

namespace {

struct Kontextzeile
{
    const char *name;
    const char *beschriftung; // empty: a separator
    bool verborgen;
};

// Having a command at all, even an empty one, keeps eintraganlegen from disabling the item.
void nichts() {}

// "Zusatzinformationen..." opens a dialog that belongs to the object dialogs;
// until that exists the item does nothing.
const Menuebefehle eigenebefehle = {{{"Zusatzinformationen1", &nichts}}, Befehlsliste::kontextmenue};

// Items of "Kontextmenu" in menu order; the rooms register their commands
// by these names (Befehlsliste::kontextmenue).
const Kontextzeile kontextzeilen[] = {
    {"Ausschneiden4", "Ausschneiden", false},
    {"Kopieren4", "Kopieren", false},
    {"AlsBildKopieren1", "Als Bild kopieren", false},
    {"Einfgen2", "Einfügen", true},
    {"Bitmapexportieren1", "Bitmap exportieren...", false},
    {"N31", "", false},
    {"Drehen3", "Drehen", false},
    {"SpiegelnmitKopie1", "Spiegeln mit Kopie", false},
    {"SpiegelnohneKopie1", "Spiegeln ohne Kopie", false},
    {"Duplizieren2", "Duplizieren", false},
    {"Lschen2", "Löschen", false},
    {"N32", "", false},
    {"Information1", "Information...", false},
    {"Zusatzinformationen1", "Zusatzinformationen...", true},
    {"N33", "", false},
    {"Gruppieren1", "Gruppieren...", false},
    {"Gruppeauflsen1", "Gruppe auflösen", false},
    {"GruppeauflseninklUntergruppen1", "Gruppe auflösen inkl. Untergruppen", false},
    {"N34", "", false},
    {"Texteditieren1", "Text editieren", false},
};

// Finds the menu by its object name among the window's direct children; null while the window or
// the menu does not exist.
QMenu *kontextmenu()
{
    QMainWindow *f = raumfenster().hauptfenster();
    return f ? f->findChild<QMenu *>(QStringLiteral("Kontextmenu"), Qt::FindDirectChildrenOnly) : nullptr;
}

QAction *eintrag(QMenu &menue, const char *name)
{
    return menue.findChild<QAction *>(QString::fromLatin1(name));
}

// A name without an item is passed over silently, here as in zeigen and beschriften, so a misspelt
// name shows up only as an item that does not change.
void setzen(QMenu &menue, const char *name, bool aktiv)
{
    if (QAction *a = eintrag(menue, name))
        a->setEnabled(aktiv);
}

void zeigen(QMenu &menue, const char *name, bool sichtbar)
{
    if (QAction *a = eintrag(menue, name))
        a->setVisible(sichtbar);
}

void beschriften(QMenu &menue, const char *name, const char *text)
{
    if (QAction *a = eintrag(menue, name))
        a->setText(QString::fromUtf8(text));
}

QMenu *menueanlegen(QMainWindow &f, const QString &name)
{
    auto *menue = new QMenu(&f);
    menue->setObjectName(name);
    return menue;
}

void eintraganlegen(QMenu &menue, const Kontextzeile &zeile)
{
    auto *a = new QAction(QString::fromUtf8(zeile.beschriftung), &menue);
    a->setObjectName(QString::fromLatin1(zeile.name));
    // An empty caption makes the row a separator; it then neither looks up a command nor gets
    // disabled below.
    a->setSeparator(!*zeile.beschriftung);
    a->setVisible(!zeile.verborgen);
    if (const Menuebefehl befehl = *zeile.beschriftung ? angemeldeterbefehl(Befehlsliste::kontextmenue, zeile.name)
                                                        : nullptr) {
        // The action is also the connection's context, so the connection ends with the action.
        QObject::connect(a, &QAction::triggered, a, befehl);
    } else if (*zeile.beschriftung) {
        a->setEnabled(false);
    }
    menue.addAction(a);
}

// The dragged symbol's file: a local file named by a URL or by plain text.
QString ablagedatei(const QMimeData *daten)
{
    // The first URL counts if it is a local file; otherwise the text is tried. A folder or a
    // missing file gives an empty name, which makes the filter above the drop refuse the data.
    if (!daten)
        return {};
    QString name;
    if (daten->hasUrls() && !daten->urls().isEmpty() && daten->urls().front().isLocalFile())
        name = daten->urls().front().toLocalFile();
    else if (daten->hasText())
        name = daten->text().trimmed();
    if (name.isEmpty() || !QFileInfo(name).isFile())
        return {};
    return name;
}

} // namespace

void kontextmenueanlegen(QMainWindow &f, TZeichnungsansicht &ansicht)
{
    QMenu *menue = menueanlegen(f, QStringLiteral("Kontextmenu"));
    for (const Kontextzeile &zeile : kontextzeilen)
        eintraganlegen(*menue, zeile);
    // Over empty space only the paste command is offered.
    QMenu *leer = menueanlegen(f, QStringLiteral("Kontextmenu2"));
    // A name of its own, different from the first menu's "Einfgen2", so a command must be
    // registered under "Einfgen4" for this item to be enabled.
    eintraganlegen(*leer, {"Einfgen4", "Einfügen", false});

    // Symbol files dropped on the drawing surface.
    if (ansicht.Zeichenflaeche)
        ablagefilteranlegen(
            *ansicht.Zeichenflaeche, [](const QMimeData *daten) { return !ablagedatei(daten).isEmpty(); },
            [](const QMimeData *daten, QPoint p) {
                meldewege().werkzeugstart->clr();
                // The name has to be set before ziehsymboleinsetzen, which returns at once on an
                // empty one; the placing then finds the state 119 that the insertion leaves.
                eingabe.ziehsymbol = ablagedatei(daten);
                ziehsymboleinsetzen();
                ziehsymbolablegen(p.x(), p.y());
            });
}

void kontextmenuanpassen()
{
    QMenu *m = kontextmenu();
    if (!m)
        return;
    const int32_t g = global.gewaehltesobjekt;
    // The range check keeps objekttyplesen from being asked for an entry that does not exist; art
    // 0 then matches none of the kinds tested below.
    const uint8_t art = (g >= 1 && g <= speicher.objektanzahl) ? objekttyplesen(g) : 0;
    const int32_t anzahl = global.auswahlelementanzahl;

    // The menu object lives on between openings, so what an earlier selection left is taken back
    // first: the "Wand auflösen" caption, for example, would otherwise stay for the next ordinary
    // group.
    setzen(*m, "Gruppeauflsen1", false);
    setzen(*m, "GruppeauflseninklUntergruppen1", false);
    beschriften(*m, "Gruppeauflsen1", "Gruppe auflösen");
    zeigen(*m, "Zusatzinformationen1", false);
    zeigen(*m, "Bitmapexportieren1", false);
    if (anzahl >= 2) {
        // With several elements selected, information is offered if the picked entry is of kind 8,
        // the group; with fewer, any picked entry will do.
        setzen(*m, "Information1", art == 8);
        setzen(*m, "Gruppieren1", true);
        setzen(*m, "Gruppeauflsen1", true);
        setzen(*m, "GruppeauflseninklUntergruppen1", true);
    } else {
        setzen(*m, "Information1", g > 0);
    }
    const bool einzeltext = g > 0 && anzahl == 1 && art == 17;
    beschriften(*m, "SpiegelnmitKopie1", einzeltext ? "Position spiegeln mit Kopie" : "Spiegeln mit Kopie");
    beschriften(*m, "SpiegelnohneKopie1", einzeltext ? "Position spiegeln ohne Kopie" : "Spiegeln ohne Kopie");
    // Nothing is picked: the text items go, turning and mirroring with a copy are enabled, and the
    // rules by kind below are left out.
    if (g < 1) {
        zeigen(*m, "Texteditieren1", false);
        zeigen(*m, "N34", false);
        setzen(*m, "Drehen3", true);
        raumfenster().komponenteaktivieren(QStringLiteral("Spiegeln1"), true);
        setzen(*m, "SpiegelnmitKopie1", true);
        return;
    }
    // A group can be dissolved even when it counts as a single selected element, where the count
    // rule above left both items disabled.
    if (art == 8) {
        setzen(*m, "Gruppeauflsen1", true);
        setzen(*m, "GruppeauflseninklUntergruppen1", true);
        QString name;
        gruppennamelesen(g, name);
        if (name == QStringLiteral("Mauerlinien"))
            beschriften(*m, "Gruppeauflsen1", "Wand auflösen");
    }
    if (einzeltext) {
        zeigen(*m, "Texteditieren1", true);
        zeigen(*m, "N34", true);
        // Takes back the enabling made by the count rule above: a single text offers its edit item
        // instead.
        setzen(*m, "Information1", false);
    } else {
        zeigen(*m, "Texteditieren1", false);
        zeigen(*m, "N34", false);
    }
    if (art == 16)
        zeigen(*m, "Bitmapexportieren1", true);
    // Kind 38 can be neither turned nor mirrored. The three items are set in both directions, so
    // the next object of another kind gets them back.
    const bool drehbar = art != 38;
    setzen(*m, "Drehen3", drehbar);
    setzen(*m, "SpiegelnmitKopie1", drehbar);
    setzen(*m, "SpiegelnohneKopie1", drehbar);
}

void ziehsymboleinsetzen()
{
    if (eingabe.ziehsymbol.isEmpty())
        return;
    symboldatei.oeffnendateiname = eingabe.ziehsymbol;
    // The old selection is dropped before the file is read, so that what is evaluated, turned and
    // later moved is the symbol.
    auswahlaufheben();
    meldewege().zeichnung->rahmenloeschen();
    symboldateilesen();
    auswahlauswerten();
    symbolmassstabanpassen();
    double ax = 0.0, ay = 0.0;
    bool anker = true;
    // The anchor in drawing units: 1 is the middle of the selection box, 2 the drawing's zero
    // point, 3 to 5 take the box maximum in x, in y or in both and leave the other at 0. Any other
    // number keeps punkt1 as it is.
    switch (eingabe.ziehankerpunkt) {
    case 1:
        ax = (global.auswahlxmin + global.auswahlxmax) / 2.0;
        ay = (global.auswahlymin + global.auswahlymax) / 2.0;
        break;
    case 2: break;
    case 3: ax = global.auswahlxmax; break;
    case 4: ay = global.auswahlymax; break;
    case 5: ax = global.auswahlxmax; ay = global.auswahlymax; break;
    default: anker = false; break;
    }
    const double z = global.zoomfaktor;
    if (anker) {
        // From drawing units to window pixels: with ax = 200, an origin of 50 and a zoom factor of
        // 0.5 the anchor lies at pixel 300.
        global.punkt1x = (ax - speicher.ursprungx) / z;
        global.punkt1y = (ay - speicher.ursprungy) / z;
    }
    if (eingabe.ziehwinkel != 0.0f) {
        // The pivot is punkt1 turned back into drawing units, so the anchor stays in place while
        // the symbol turns. The box no longer fits afterwards, hence the second evaluation.
        auswahldrehen(false, global.punkt1x * z + speicher.ursprungx, global.punkt1y * z + speicher.ursprungy,
                      eingabe.ziehwinkel);
        auswahlauswerten();
    }
    if (Leinwand *leinwand = meldewege().zeichnung->flaechenleinwand())
        xorstiftsetzen(*leinwand);
    global.funktion = 119;
    eingabe.mausgezogen = 1;
    global.zweiterpunkt = 1;
    global.ersterpunkt = 0;
    global.gummibandx = global.gummibandy = -1.0;
}

void ziehsymbolablegen(int x, int y)
{
    // Cleared before the check, so the drag is over even when nothing can be placed.
    eingabe.ziehsymbol.clear();
    eingabe.mausgezogen = 0;
    // Without drag state 119 or without a selection there is nothing to move; the arrow tool is
    // still made current.
    if (global.funktion != 119 || speicher.auswahlvorhanden == 0) {
        meldewege().werkzeugstart->pfeilaktiv();
        return;
    }
    const double z = global.zoomfaktor;
    // The pixel distance from the anchor becomes a drawing distance: from punkt1x = 300 to x = 420
    // at a zoom factor of 0.5 the symbol moves by 60.
    auswahlverschieben((x - global.punkt1x) * z, (y - global.punkt1y) * z);
    auswahlauswerten();
    meldewege().werkzeugstart->pfeilaktiv();
    global.teilbild = 0;
    meldewege().zeichnung->figurzeichnen();
    meldewege().zeichnung->rahmenzeichnen();
}
