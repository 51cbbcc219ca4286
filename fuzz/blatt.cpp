// Fuzz target of what a plan file's sheet and view tables drive: the input is
// a plan file. After loading, every sheet is activated and every stored view
// recalled; the drawing is printed fitted onto one page in raster bands and
// exported to PDF, sheet by sheet and view by view. The store must pass its
// integrity check afterwards.
#include <QDir>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <algorithm>

#include "files/formhilfen.h"
#include "files/plandatei.h"
#include "files/speicherung.h"
#include "fuzzhilfe.h"
#include "kernel/speicher/ansichtstabelle.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/notsicherung.h"
#include "kernel/speicher/objektspeicher.h"
#include "layers/ansichten.h"
#include "kernel/speicher/blaetter.h"
#include "platform/dateiwahl.h"
#include "render/druckauftrag.h"
#include "shell/druck/pdfexport.h"
#include "shell/druck/zeichnungdrucken.h"

namespace {

// Sheets larger than this are loaded and activated, but not printed or
// exported: their pages would take the run's time, not its faults.
constexpr int32_t ausgabegrenze = 1500;

bool ausgebbar()
{
    const int32_t anzahl = std::clamp(global.blattanzahl, 0, blattmaximum);
    for (int32_t b = 1; b <= anzahl; ++b) {
        const tblattdaten &blatt = global.blatttabelle[b];
        if (blatt.breite > ausgabegrenze || blatt.hoehe > ausgabegrenze)
            return false;
    }
    return global.blattbreite <= ausgabegrenze && global.blatthoehe <= ausgabegrenze;
}

void drucken()
{
    QPrinter drucker(QPrinter::HighResolution);
    drucker.setOutputFormat(QPrinter::PdfFormat);
    drucker.setOutputFileName(QDir(fuzzhilfe::ordner()).filePath(QStringLiteral("druck.pdf")));
    drucker.setResolution(20);
    drucker.setPageSize(QPageSize(QPageSize::A4));
    drucker.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    druckauftrag.angepasstdrucken = 1;
    speicherwerte.druckmethode = 2;
    zeichnungdrucken(1, std::max(global.blattanzahl, 1), &drucker);
}

void pdfexportieren()
{
    Tpdfexport dialog;
    dialog.FormShow();
    dialog.RadioGroup1->itemindexsetzen(0); // draft quality keeps the pages small
    const QString datei = QDir(fuzzhilfe::ordner()).filePath(QStringLiteral("export.pdf"));
    // "Alle" of the sheets, then "Alle" of the views, each exported.
    for (const bool blaetter : {true, false}) {
        if (blaetter)
            dialog.Button5Click();
        else
            dialog.Button3Click();
        Dateiwahlskript wahl({{datei}});
        dialog.Button1Click();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *daten, size_t groesse)
{
    fuzzhilfe::neuezeichnung();
    const QString datei = fuzzhilfe::dateischreiben(QStringLiteral("eingabe.zez"), daten, groesse);
    pladateilesen(datei);

    const int32_t blaetter = std::clamp(global.blattanzahl, 0, blattmaximum);
    for (int32_t b = 1; b <= blaetter; ++b)
        blattaktivieren(b);
    for (int v = 1; v <= ansichtenmaximum; ++v)
        if (!ansichtstabelle.ansichtsnamen[v].isEmpty())
            ansichtzeigen(static_cast<uint8_t>(v));

    if (ausgebbar()) {
        drucken();
        pdfexportieren();
    }

    datenstrukturpruefen();
    if (speicher.datenfehlergemeldet)
        fuzzhilfe::fehler("Integritätsprüfung des Speichers schlug an");
    return 0;
}
