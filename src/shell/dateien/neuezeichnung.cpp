/*
 * Builds an empty drawing by resetting the global drawing state step by step. neuezeichnung puts
 * the save question in front and the autostart macro behind; neuezeichnunganlegen does the
 * resetting without asking, so a caller that must not lose a drawing asks first. The work runs
 * from clearing contents and history over naming layer and sheet to refreshing the lists and the
 * view, and ends with the flags and file names of an unmodified drawing that has no file.
 */
#include "shell/dateien/neuezeichnung.h"

#include <QFileInfo>

#include "files/pfadeinstellungen.h"
#include "files/plandatei.h"
#include "files/projektdaten.h"
#include "kernel/auswahl/darstellbarkeit.h"
#include "kernel/bemassung/bemassung.h"
#include "kernel/speicher/ansichtstabelle.h"
#include "kernel/speicher/blaetter.h"
#include "kernel/speicher/entfernen.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/meldewege.h"
#include "kernel/speicher/notsicherung.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/projektdatentabelle.h"
#include "kernel/speicher/systemtexte.h"
#include "kernel/speicher/undo.h"
#include "shell/dateien/dateizustand.h"
#include "shell/dateien/speichern.h"
#include "shell/fenster/raumfenster.h"
#include "macro/makrointerpreter.h"

namespace {

// The autostart macro after a new drawing (nothing when none is set or its
// file is gone).
void autostartmakroausfuehren()
{
    const QString datei = pfadeinstellungen.autostartmakro;
    if (!datei.isEmpty() && QFileInfo::exists(datei))
        makrodateiausfuehren(datei);
}

} // namespace

void neuezeichnunganlegen()
{
    auto &g = global;
    darstellbarkeit.auswahlunterdruecken = 0;
    g.aktuellesblatt = 1;
    meldewege().werkzeugstart->clr();
    undozuruecksetzen();
    zeichnungleeren();
    systemkerninitialisieren();

    g.rahmensichtbar = 0;
    g.teilbild = 0;
    // The table is emptied here and gets today's date in field 10 at the very end; a date entered
    // before this call would be lost.
    projektdatentabelle.clear();
    blaetterzuruecksetzen();
    for (int p = 1; p <= planteilmaximum; ++p)
        g.planteileinheit[p] = 0;
    g.bildtexturnamen.clear();
    g.texturbilder.clear();
    g.bildschraffurnamen.clear();
    g.texturanzahl = 0;

    // No layer is active while the names are wiped; both numbers return to 1 once layer 1 and its
    // sub-layer have names again.
    g.aktiverplanteil = 0;
    g.aktivefolie = 0;
    for (int p = 1; p <= planteilmaximum; ++p) {
        g.planteilnamen[p].clear();
        // Layers and sub-layers count from 1, and folienindex turns the pair into one index of the
        // flat arrays.
        for (int f = 1; f <= folienmaximum; ++f) {
            g.folienamen[folienindex(p, f)].clear();
            g.foliegeschuetzt[folienindex(p, f)] = 0;
        }
        g.planteilgeschuetzt[p] = 0;
        g.schriftfeldebene[p] = 0;
    }

    // The sheet centred in the working area, the origin 20 units in from its
    // lower left corner, the grid origin with it.
    blattmittigsetzen();
    g.achsenwinkel = 0.0f;
    g.rasterwinkel = 0.0f;
    meldewege().werkzeugstart->clr();

    g.planteilnamen[1] = systemtexte.ebenenpraefix + QStringLiteral("1");
    g.aktiverplanteil = 1;
    g.folienamen[folienindex(1, 1)] = systemtexte.unterebenenpraefix + QStringLiteral("1");
    g.aktivefolie = 1;
    g.planteilfolie[1] = 1;
    g.planteilmassstab[1] = 0.0;
    g.blattanzahl = 1;
    // Filled only now that the names and the active numbers are set.
    meldewege().ebenenlisten->ebenenlistefuellen();
    meldewege().ebenenlisten->unterebenenlistefuellen();

    ansichtenloeschen();
    meldewege().ebenenlisten->ansichtenmanageraktualisieren();
    dateifenster().blatteinpassen();
    meldewege().zeichnung->figurzeichnen();

    // With sichern1 at 0 the file bar's save button leads to save-as, as the drawing has no file
    // name yet.
    dateizustand.sichern1 = 0;
    // Cleared after the drawing is built, so that nothing done above counts as a change.
    speicher.geaendert = 0;
    g.mausstopp = 1;
    dateizustand.fenstertitel = systemtexte.fenstertitelneu;
    plandatei.speicherdateiname.clear();
    plandatei.teilgelesen.clear();
    plandatei.teilgelesengrund = Teillesegrund::vorzeitigesende;
    dateizustand.teilwiederhergestellt.clear();
    dateizustand.oeffnendateiname.clear();

    // The current sheet's geometry into the sheet table.
    g.blatttabelle[1] = tblattdaten{g.blattx, g.blatty, g.blattbreite, g.blatthoehe};
    // The history was reset above, so neither command has a step to offer.
    meldewege().undo->undoschalten(false);
    meldewege().undo->redoschalten(false);
    projektdatentabelle.wertsetzen(10, heutigesdatum());
}

// The macro starts only when the main window is the parent, so a call with another parent skips
// it.
void neuezeichnung(QWidget *eltern)
{
    if (!zeichnungswechselerlaubt())
        return;
    // Nothing while a drawing or symbol file is read or written.
    if (speicher.dateioperation)
        return;
    dateizustand.speicherabgebrochen = 0;
    // 3.0 applies while the question, a save and the new drawing run; 5.0 follows on each answer,
    // Abbrechen included.
    massvorgaben.kotengroesse = 3.0;
    const Speicherantwort antwort = speicherfrage(eltern);
    if (antwort == Speicherantwort::Nein)
        projektdatentabelle.wertsetzen(10, heutigesdatum());
    if (antwort != Speicherantwort::Abbrechen)
        neuezeichnunganlegen();
    massvorgaben.kotengroesse = 5.0;
    speicheroptionenneuladen();
    datenstrukturpruefen();
    meldewege().werkzeugstart->pfeilaktiv();
    dateifenster().fixstatus();
    meldewege().ebenenlisten->ebenenmanageraktualisieren();
    // The autostart macro runs on the new drawing.
    if (antwort != Speicherantwort::Abbrechen)
        if (eltern && eltern == raumfenster().hauptfenster())
            autostartmakroausfuehren();
}

void blaetterzuruecksetzen()
{
    global.blattanzahl = 1;
    global.aktuellesblatt = 1;
    for (int blatt = 1; blatt <= 64; ++blatt)
        meldewege().blattmenue->blattmenueeintragsetzen(blatt, QString(), false);
    global.blattnamen[1] = QStringLiteral("Blatt 1");
    // Width 297 and height 210 give the text "Blatt 1     297 * 210"; the item stays hidden
    // although it has its text.
    meldewege().blattmenue->blattmenueeintragsetzen(1,
                                                 global.blattnamen[1] + QStringLiteral("     ") +
                                                     QString::number(global.blattbreite) + QStringLiteral(" * ") +
                                                     QString::number(global.blatthoehe),
                                                 false);
}
