#include "shell/druck/optionsbefehle.h"

#include <QDialog>
#include <QPrinter>
#include <QWidget>

#include "files/einstellungsdatei.h"
#include "kernel/speicher/ansichtstabelle.h"
#include "kernel/auswahl/darstellbarkeit.h"
#include "kernel/speicher/global.h"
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
#include "shell/druck/druckformat.h"
#include "shell/fenster/fenster.h"
#include "shell/fenster/formen.h"
#include "shell/stile/freihanddialog.h"

namespace {

using A = Menueart;

// Shows a long-lived window without waiting for it: shown when hidden, set
// back to normal size when minimised, brought to the front.
void nachvornholen(QWidget &form)
{
    if (form.isMinimized())
        form.showNormal();
    else
        form.show();
    form.raise();
    form.activateWindow();
}

template <int N> void ansichtn(TFenster &f) { ansichtabrufen(f, N); }

} // namespace

std::function<void(int32_t, int32_t)> &druckjob()
{
    static std::function<void(int32_t, int32_t)> job = [](int32_t erstes, int32_t letztes) {
        zeichnungdrucken(erstes, letztes);
    };
    return job;
}

const std::vector<Menuezeile> &optionszeilen()
{
    static const std::vector<Menuezeile> zeilen = {
        {"Optionen1", "EigeneLinienstile1", "Lini&enstile...", "", A::Befehl, 541, &EigeneLinienstile1Click},
        {"Optionen1", "Zeichenstifte1", "&Stifte...", "", A::Befehl, 530, &Zeichenstifte1Click},
        {"Optionen1", "Linienstilbearbeiten1", "&Freihandlinien...", "", A::Befehl, 511,
         &Linienstilbearbeiten1Click},
        {"Optionen1", "Drucken2", "&Drucken...", "", A::Befehl, 545, &Drucken2Click},
        {"Test1", "A11", "A1", "Shift+F1", A::Befehl, keinhilfethema, &ansichtn<1>},
        {"Test1", "A21", "A2", "Shift+F2", A::Befehl, keinhilfethema, &ansichtn<2>},
        {"Test1", "A31", "A3", "Shift+F3", A::Befehl, keinhilfethema, &ansichtn<3>},
        {"Test1", "A41", "A4", "Shift+F4", A::Befehl, keinhilfethema, &ansichtn<4>},
        {"Test1", "A51", "A5", "Shift+F5", A::Befehl, keinhilfethema, &ansichtn<5>},
        {"Test1", "A61", "A6", "Shift+F6", A::Befehl, keinhilfethema, &ansichtn<6>},
        {"Test1", "A71", "A7", "Shift+F7", A::Befehl, keinhilfethema, &ansichtn<7>},
        {"Test1", "A81", "A8", "Shift+F8", A::Befehl, keinhilfethema, &ansichtn<8>},
        {"Test1", "A91", "A9", "Shift+F9", A::Befehl, keinhilfethema, &ansichtn<9>},
        {"Test1", "A101", "A10", "Shift+F10", A::Befehl, keinhilfethema, &ansichtn<10>},
        {"Test1", "A111", "A11", "Shift+F11", A::Befehl, keinhilfethema, &ansichtn<11>},
        {"Test1", "A121", "A12", "Shift+F12", A::Befehl, keinhilfethema, &ansichtn<12>},
    };
    return zeilen;
}

void Drucken2Click(TFenster &f)
{
    bedarfsformzeigen(f, "druckeinstellungen");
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

void druckereinrichten(TFenster *fenster)
{
    QPrinter *drucker = aktuellerdrucker();
    if (!drucker) {
        keindruckermelden();
        return;
    }
    druckereinrichtungausfuehren(*drucker); // what it returns is not looked at
    druckformatabgleichen();
    if (global.layoutansicht == 1 && fenster)
        fenster->Figurzeichnen();
    aktivendruckerspeichern();
}

void DruckerInstallation1Click(TFenster &fenster)
{
    druckereinrichten(&fenster);
}

void Drucken1Click(TFenster &fenster)
{
    druckbefehl(fenster, false);
}

void AngepasstDrucken1Click(TFenster &fenster)
{
    druckbefehl(fenster, true);
}

void druckbefehl(TFenster &fenster, bool angepasst)
{
    fenster.toolboxcursor();
    QPrinter *drucker = aktuellerdrucker();
    if (!drucker) {
        // Nothing is printed and no print input changes.
        keindruckermelden();
        fenster.Figurzeichnen();
        return;
    }

    Druckdialogwahl wahl;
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
                    try {
                        blattaktivieren(blatt);
                    } catch (...) {
                    }
                }
                global.aktuellesblatt = blatt;
            }
        } abschluss{gemerktesblatt, false};

        try {
            if (global.blattanzahl <= 1 || auswahl) {
                druckjob()(1, 1);
            } else {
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
    fenster.Figurzeichnen();
}


void Zeichenstifte1Click(TFenster &fenster)
{
    bedarfsformzeigen(fenster, "stifte");
}

void EigeneLinienstile1Click(TFenster &)
{
    // A start-up form, modeless.
    if (QWidget *form = formsuchen(QStringLiteral("linien_form")))
        nachvornholen(*form);
}

void Linienstilbearbeiten1Click(TFenster &fenster)
{
    if (!freihanddialogzeigen())
        return;
    fenster.Figurzeichnen(); // whatever the dialog returned
}


void ansichtabrufen(TFenster &, int n)
{
    if (n >= 1 && n <= 12)
        ansichtzeigen(static_cast<uint8_t>(n));
}
