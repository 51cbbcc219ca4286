/*
 * Carries out the printer set-up, the two print commands and the recall of stored views. A print
 * command goes through druckbefehl, which ends a running cursor mode, lets the print dialog fill a
 * Druckdialogwahl, sets the shared print flags and hands a sheet range to the job held by
 * druckjob. The flags must be set before the job starts, because it receives just the two sheet
 * numbers. After the dialog and any printing, druckbefehl repaints the drawing, except where the
 * settings path is empty.
 */
#include "shell/druck/optionsbefehle.h"

#include <QDialog>
#include <QPrinter>
#include <QWidget>

#include "files/einstellungsdatei.h"
#include "kernel/speicher/ansichtstabelle.h"
#include "kernel/auswahl/darstellbarkeit.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/meldewege.h"
#include "kernel/speicher/objektfarben.h"
#include "kernel/speicher/objektspeicher.h"
#include "layers/ansichten.h"
#include "kernel/speicher/blaetter.h"
#include "platform/drucker.h"
#include "platform/formlauf.h"
#include "platform/inidatei.h"
#include "platform/meldung.h"
#include "render/druckauftrag.h"
#include "shell/druck/zeichnungdrucken.h"
#include "render/druckformat.h"
#include "shell/fenster/raumfenster.h"
#include "shell/fenster/formen.h"
#include "shell/fenster/menues.h"

namespace {


// Turns a view number into a function without parameters, the form the command table below needs
// for its entries.
template <int N> void ansichtn() { ansichtabrufen(N); }

} // namespace

std::function<void(int32_t, int32_t)> &druckjob()
{
    // Created at the first call and returned by reference, so assigning to the result replaces the
    // job for all later print commands.
    static std::function<void(int32_t, int32_t)> job = [](int32_t erstes, int32_t letztes) {
        zeichnungdrucken(erstes, letztes);
    };
    return job;
}

namespace {

// The commands of these rows of the menu bar (shell/fenster/menues.cpp).
const Menuebefehle menuebefehle = {
    {"Drucken2", &Drucken2Click},
    {"A11", &ansichtn<1>},
    {"A21", &ansichtn<2>},
    {"A31", &ansichtn<3>},
    {"A41", &ansichtn<4>},
    {"A51", &ansichtn<5>},
    {"A61", &ansichtn<6>},
    {"A71", &ansichtn<7>},
    {"A81", &ansichtn<8>},
    {"A91", &ansichtn<9>},
    {"A101", &ansichtn<10>},
    {"A111", &ansichtn<11>},
    {"A121", &ansichtn<12>},
};

} // namespace

void Drucken2Click()
{
    raumfenster().formzeigen("druckeinstellungen");
}

void aktivendruckerspeichern()
{
    const QString pfad = inipfadermitteln();
    if (pfad.isEmpty())
        return;
    IniDatei ini(pfad);
    ini.textschreiben(QStringLiteral("Druckereinstellungen"), QStringLiteral("Aktiver Drucker)"),
                      aktuellerdruckername());
    ini.speichern();
}

void keindruckermelden()
{
    meldungzeigen(QStringLiteral("Es ist kein Drucker installiert.\nBitte richten Sie zuerst einen Drucker ein."),
                  Meldungsart::Warnung);
}

void druckereinrichten()
{
    QPrinter *drucker = aktuellerdrucker();
    if (!drucker) {
        keindruckermelden();
        return;
    }
    // The steps below therefore run after a cancelled set-up too. The name is saved last, when the
    // choice of printer is settled.
    druckereinrichtungausfuehren(*drucker); // what it returns is not looked at
    druckformatabgleichen();
    if (global.layoutansicht == 1)
        meldewege().zeichnung->figurzeichnen();
    aktivendruckerspeichern();
}

void DruckerInstallation1Click()
{
    druckereinrichten();
}

void Drucken1Click()
{
    druckbefehl(false);
}

void AngepasstDrucken1Click()
{
    druckbefehl(true);
}

void druckbefehl(bool angepasst)
{
    meldewege().werkzeugstart->cursormodusbeenden();
    QPrinter *drucker = aktuellerdrucker();
    if (!drucker) {
        // Nothing is printed and no print input changes.
        keindruckermelden();
        meldewege().zeichnung->figurzeichnen();
        return;
    }

    Druckdialogwahl wahl;
    // A selection comes first, even if there are several sheets. Without one, 5 sheets with sheet
    // 3 current offer the pages 1 to 5 and preset the range 3 to 3.
    if (speicher.auswahlvorhanden == 1) {
        // The range keeps what it was last time.
        wahl.auswahlanbieten = true;
        wahl.bereichsetzen = false;
    } else if (global.blattanzahl > 1) {
        wahl.seitenanbieten = true;
        wahl.ersteseite = 1;
        wahl.letzteseite = global.blattanzahl;
        wahl.bereich = Druckbereich::Seitenzahlen;
        wahl.von = wahl.bis = global.aktuellesblatt;
    } else {
        wahl.bereich = Druckbereich::AlleSeiten;
    }

    if (druckdialogausfuehren(*drucker, wahl)) {
        if (inipfadermitteln().isEmpty())
            return; // without a settings path nothing is printed, nothing repainted
        aktivendruckerspeichern();

        const bool auswahl = wahl.bereich == Druckbereich::Auswahl;
        druckauftrag.kachelmarken = 1;
        druckauftrag.angepasstdrucken = angepasst ? 1 : 0;
        darstellbarkeit.druckauswahl = auswahl ? 1 : 0;
        druckauftrag.druckbereichauswahl = auswahl ? 1 : 0;
        ansichtstabelle.ansichtenausgabe = 0;
        objektfarben.druckenlaeuft = 1;

        // The running flag and the current sheet come back whatever the job does.
        const int32_t gemerktesblatt = global.aktuellesblatt;
        // Being declared outside the try block, this object is destroyed after the error message
        // and before the final repaint, which then finds the running flag cleared and the old
        // sheet current.
        struct Abschluss
        {
            int32_t blatt;
            bool blattzurueck;
            ~Abschluss()
            {
                objektfarben.druckenlaeuft = 0;
                if (!blattzurueck)
                    return;
                // The sheet from before is made current again, in its place.
                if (global.aktuellesblatt != blatt && blatt >= 1 && blatt <= global.blattanzahl) {
                    // An exception leaving a destructor would end the program, so a failed
                    // activation is swallowed and the sheet number is still put back below.
                    try {
                        blattaktivieren(blatt);
                    } catch (...) {
                    }
                }
                global.aktuellesblatt = blatt;
            }
        } abschluss{gemerktesblatt, false};

        try {
            // A selection goes out as the single range 1 to 1 whatever the number of sheets, and
            // the current sheet is then left alone.
            if (global.blattanzahl <= 1 || auswahl) {
                druckjob()(1, 1);
            } else {
                // Set before the job starts, so that a job failing halfway still gets its sheet
                // restored.
                abschluss.blattzurueck = true;
                if (wahl.bereich == Druckbereich::AlleSeiten)
                    druckjob()(1, global.blattanzahl);
                else
                    druckjob()(wahl.von, wahl.bis);
            }
        } catch (const std::exception &) {
            meldungzeigen(QStringLiteral("Beim Drucken ist ein Fehler aufgetreten. Der Druck wurde abgebrochen."),
                          Meldungsart::Fehler);
        }
    }
    meldewege().zeichnung->figurzeichnen();
}

void ansichtabrufen(int n)
{
    // Tested before the narrowing cast, which would turn 257 into 1. Slot 0 is refused as well.
    if (n >= 1 && n <= 12)
        ansichtzeigen(static_cast<uint8_t>(n));
}
