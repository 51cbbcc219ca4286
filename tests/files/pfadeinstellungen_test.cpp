// Recent files, standard folders, the dialog defaults (import adjustment,
// save as image, activate layer, freehand) and the start-up load of the tool
// and architecture defaults: defaults without a file, round trips, damaged
// values, the recent-files filter and failed saves.
#include <gtest/gtest.h>

#include "einstellungstest.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "building/architektur.h"
#include "files/einstellungsdatei.h"
#include "files/pfadeinstellungen.h"
#include "files/werkzeugeinstellungen.h"
#include "files/zeichenhilfeneinstellungen.h"
#include "kernel/bemassung/bemassung.h"
#include "kernel/speicher/global.h"
#include "platform/inidatei.h"
#include "platform/meldung.h"
#include "platform/ordner.h"
#include "platform/zahlen.h"
#include "kernel/auswahl/darstellbarkeit.h"
#include "styles/freihandoptionen.h"

namespace {

// Shared by the tests that write or read import keys directly. Its "ß" is not ASCII, so it also
// shows that section names survive the file's encoding.
const QString importsektion = QStringLiteral("Skalierungs-Maßstab oder Blattformat einstellen");

// Adds to the settings frame plan files that really exist, needed because the recent-files filter
// looks at the disk.
class Pfadeinstellungen : public Einstellungstest
{
protected:
    // Creates a one-byte file beside the ini folder, inside the temporary folder that removes it
    // again, and returns its path. It uses EXPECT because ASSERT returns without a value and so
    // cannot stand in a function that returns one.
    QString dateianlegen(const QString &name)
    {
        const QString pfad = ordner.path() + QLatin1Char('/') + name;
        QFile datei(pfad);
        EXPECT_TRUE(datei.open(QIODevice::WriteOnly));
        datei.write("x");
        return pfad;
    }
};

// Before each load the records get values other than the defaults, so a loader that leaves a field
// alone instead of setting its default is caught. Missing keys are no error: each load still
// returns true.
TEST_F(Pfadeinstellungen, OhneDateiGeltenDieVorgaben)
{
    ASSERT_FALSE(QFile::exists(inipfadermitteln()));

    tbildexport bild;
    bild.breite = 1;
    bild.hoehe = 1;
    bild.aufloesung = 9;
    bild.format = 3;
    bild.farben = 1;
    bild.qualitaet = 4;
    bild.alsblatt = 1;
    bild.dpi = 7;
    ASSERT_TRUE(bildexportladen(bild));
    EXPECT_EQ(bild.breite, 640);
    EXPECT_EQ(bild.hoehe, 480);
    EXPECT_EQ(bild.aufloesung, 4); // "1024*768"
    EXPECT_EQ(bild.format, 0);     // BMP
    EXPECT_EQ(bild.farben, 0);     // Truecolor
    EXPECT_EQ(bild.qualitaet, 0);  // Optimum
    EXPECT_EQ(bild.alsblatt, 0);
    EXPECT_EQ(bild.dpi, 0);        // 75 DPI

    // Index and factor live in the record, the filter in the global pfadeinstellungen, yet one
    // load sets both.
    timportformat format{5, 2.0};
    pfadeinstellungen.importfilter = 7;
    ASSERT_TRUE(importformatladen(format));
    EXPECT_EQ(format.einheitindex, 0);
    EXPECT_EQ(format.faktor, 1000.0);
    EXPECT_EQ(pfadeinstellungen.importfilter, 1);

    pfadeinstellungen.objekttransfer = 2;
    pfadeinstellungen.ebenenmassstabanpassen = false;
    pfadeinstellungen.objektekopieren = false;
    // Takes no record: this load writes straight into pfadeinstellungen.
    ASSERT_TRUE(ebenenwechselladen());
    EXPECT_EQ(pfadeinstellungen.objekttransfer, 0);
    EXPECT_TRUE(pfadeinstellungen.ebenenmassstabanpassen);
    EXPECT_TRUE(pfadeinstellungen.objektekopieren);

    TFreihandoptionen frei{1, 1.0, 1.0, 1.0, 1.0, 0};
    ASSERT_TRUE(freihandwerteladen(frei));
    EXPECT_EQ(frei.ueberstandrelativ, 10.0);
    EXPECT_EQ(frei.ueberstandabsolut, 3.0);
    EXPECT_EQ(frei.auslenkungen, 8.0);
    EXPECT_EQ(frei.auslenkungsfaktor, 3.0);
    EXPECT_EQ(frei.relativ, 0);
    EXPECT_EQ(frei.freihandbeschleunigt, 1);

    // The upper bound belongs to the array: indexes 0 to 5 are valid, six entries, which is why
    // the loops run to <= 5.
    Feld<QString, 5> liste;
    liste.fuellen(QStringLiteral("alt"));
    ASSERT_TRUE(dateilisteladen(liste));
    for (int i = 0; i <= 5; ++i)
        EXPECT_TRUE(liste[i].isEmpty()) << i;

    // The symbol and texture folders keep what was set before loading.
    tstandardpfade pfade;
    pfade.symbole = QStringLiteral("/sym");
    pfade.texturen = QStringLiteral("/tex");
    // Unlike the symbol and texture folders, an old library entry must not survive the load.
    pfade.bibliotheken[3] = QStringLiteral("x");
    ASSERT_TRUE(standardpfadeladen(pfade));
    // Only the drawings default is a sub-folder, and it ends with a slash; the import and bitmap
    // defaults are the bare current folder.
    EXPECT_EQ(pfade.zeichnungen, QDir::currentPath() + QStringLiteral("/Zeichnungen/"));
    EXPECT_EQ(pfade.import, QDir::currentPath());
    EXPECT_EQ(pfade.bitmaps, QDir::currentPath());
    EXPECT_EQ(pfade.symbole, QStringLiteral("/sym"));
    EXPECT_EQ(pfade.texturen, QStringLiteral("/tex"));
    // Library slots are counted from 1, the recent files from 0.
    for (int i = 1; i <= 5; ++i) {
        EXPECT_TRUE(pfade.bibliotheken[i].isEmpty()) << i;
        EXPECT_TRUE(pfade.texturbibliotheken[i].isEmpty()) << i;
    }
    EXPECT_TRUE(pfadeinstellungen.makropfad.isEmpty());
    EXPECT_FALSE(pfadeinstellungen.autostartentfernenaktiv);

    // Loading writes nothing.
    EXPECT_FALSE(QFile::exists(inipfadermitteln()));
}

// Saves each group with values that differ from the defaults, resets the models and loads again,
// so a key that is not written or not read shows up as its default.
TEST_F(Pfadeinstellungen, RundlaufBehaeltJedenWert)
{
    tbildexport bild{1600, 1200, 7, 3, 1, 2, 1, 6};
    ASSERT_TRUE(bildexportspeichern(bild));
    timportformat format{3, 0.25};
    ASSERT_TRUE(importformatspeichern(format));
    pfadeinstellungen.objekttransfer = 2;
    pfadeinstellungen.ebenenmassstabanpassen = false;
    pfadeinstellungen.objektekopieren = false;
    ASSERT_TRUE(ebenenwechselspeichern());
    // Field order: relativ, relative overhang, absolute overhang, Auslenkung, factor,
    // freihandbeschleunigt. Swapping two of the doubles would still compile, so the four values
    // are all different.
    const TFreihandoptionen frei{1, 12.5, 0.75, 17.0, 14.25, 0};
    ASSERT_TRUE(freihandwertespeichern(frei));
    Feld<QString, 5> liste;
    for (int i = 0; i <= 5; ++i)
        liste[i] = QStringLiteral("/plaene/Grundriß (%1).zez").arg(i);
    // A gap in the middle must survive the round trip. Saving and loading keep the positions;
    // closing gaps is the job of dateilistefiltern.
    liste[3].clear();
    ASSERT_TRUE(dateilistespeichern(liste));
    tstandardpfade pfade;
    pfade.zeichnungen = QStringLiteral("/häuser/Zeichnungen/");
    pfade.import = QStringLiteral("/import");
    pfade.bitmaps = QStringLiteral("/bilder");
    pfade.symbole = QStringLiteral("/symbole");
    pfade.texturen = QStringLiteral("/texturen");
    for (int i = 1; i <= 5; ++i) {
        pfade.bibliotheken[i] = QStringLiteral("/bib%1").arg(i);
        pfade.texturbibliotheken[i] = QStringLiteral("/tex%1").arg(i);
    }
    // These three are not part of the tstandardpfade record but are saved with it, so they must be
    // set before standardpfadespeichern.
    pfadeinstellungen.makropfad = QStringLiteral("/makros");
    pfadeinstellungen.autostartmakro = QStringLiteral("/makros/start.psq");
    pfadeinstellungen.importfilter = 4;
    ASSERT_TRUE(standardpfadespeichern(pfade));

    // Resets the models but not the file; what the loads below return can only come from disk.
    zuruecksetzen();

    tbildexport bildgelesen;
    ASSERT_TRUE(bildexportladen(bildgelesen));
    EXPECT_EQ(bildgelesen, bild);
    timportformat formatgelesen;
    // Reads the filter as well, although importformatspeichern ran before the filter was set to 4.
    ASSERT_TRUE(importformatladen(formatgelesen));
    EXPECT_EQ(formatgelesen, format);
    EXPECT_EQ(pfadeinstellungen.importfilter, 4); // written by the folder save
    ASSERT_TRUE(ebenenwechselladen());
    EXPECT_EQ(pfadeinstellungen.objekttransfer, 2);
    EXPECT_FALSE(pfadeinstellungen.ebenenmassstabanpassen);
    EXPECT_FALSE(pfadeinstellungen.objektekopieren);
    TFreihandoptionen freigelesen;
    ASSERT_TRUE(freihandwerteladen(freigelesen));
    EXPECT_EQ(freigelesen.ueberstandrelativ, 12.5);
    EXPECT_EQ(freigelesen.ueberstandabsolut, 0.75);
    EXPECT_EQ(freigelesen.auslenkungen, 17.0);
    EXPECT_EQ(freigelesen.auslenkungsfaktor, 14.25);
    EXPECT_EQ(freigelesen.relativ, 1);
    EXPECT_EQ(freigelesen.freihandbeschleunigt, 0);
    Feld<QString, 5> listegelesen;
    ASSERT_TRUE(dateilisteladen(listegelesen));
    // Compares the whole list, the empty entry 3 included.
    EXPECT_EQ(listegelesen, liste);
    tstandardpfade pfadegelesen;
    ASSERT_TRUE(standardpfadeladen(pfadegelesen));
    EXPECT_EQ(pfadegelesen, pfade);
    EXPECT_EQ(pfadeinstellungen.makropfad, QStringLiteral("/makros"));
    EXPECT_EQ(pfadeinstellungen.autostartmakro, QStringLiteral("/makros/start.psq"));
    // Follows from the stored autostart macro; without a file it is false.
    EXPECT_TRUE(pfadeinstellungen.autostartentfernenaktiv);

    // The keys as the file holds them, umlauts and the section with "ß" included.
    const IniDatei ini(inipfadermitteln());
    EXPECT_EQ(ini.textlesen(QStringLiteral("FreihandLinien"), QStringLiteral("Überstand relativ"), {}),
              QStringLiteral("12,5"));
    EXPECT_EQ(ini.textlesen(importsektion, QStringLiteral("Import-EinheitFaktor"), {}), QStringLiteral("0,25"));
    // The fallback text tells an empty value from a missing key: entry 3 is written as an empty
    // value, so the key exists.
    EXPECT_EQ(ini.textlesen(QStringLiteral("Dateien"), QStringLiteral("Datei3"), QStringLiteral("<fehlt>")),
              QString());
    // Compares a list, so the order of the keys in the file counts too, not just their presence.
    EXPECT_EQ(ini.schluessel(QStringLiteral("BitmapSpeichern")),
              (QStringList{"Breite", "Hoehe", "Aufloesung", "Format", "Farben", "Qualitaet", "AlsBlatt", "DPI"}));
    EXPECT_FALSE(einstellungsdatei.ladefehler);
}

// Reading must not depend on the system's separator, so a settings file stays readable after the
// separator changes: "12,5" and "12.5" both give 12.5 under either one. Blanks around a number are
// ignored, as " 7 " shows.
TEST_F(Pfadeinstellungen, FreihandwerteLesenKommaUndPunkt)
{
    struct Fall
    {
        QChar systemtrenner;
        const char *text;
        double erwartet;
    };
    for (const Fall &fall : {Fall{',', "12,5", 12.5}, Fall{',', "12.5", 12.5}, Fall{'.', "12,5", 12.5},
                             Fall{'.', "12.5", 12.5}, Fall{',', " 7 ", 7.0}}) {
        SCOPED_TRACE(fall.text);
        SCOPED_TRACE(QString(fall.systemtrenner).toStdString());
        // A process-wide setting; TearDown puts back the separator that SetUp saved.
        dezimaltrennersetzen(fall.systemtrenner);
        eintragen(QStringLiteral("FreihandLinien"), QStringLiteral("Auslenkung"), QString::fromLatin1(fall.text));
        TFreihandoptionen frei;
        ASSERT_TRUE(freihandwerteladen(frei));
        EXPECT_EQ(frei.auslenkungen, fall.erwartet);
        // Only Auslenkung is in the file. The absent keys take their defaults without counting as
        // errors.
        EXPECT_FALSE(einstellungsdatei.ladefehler);
    }
}

// Damages one key at a time and checks that only this one falls back while its neighbours keep
// their stored values. The cases cover text that is no number, a value outside the range at zero
// and below it, and 1e400, which exceeds the largest double of about 1.8e308.
TEST_F(Pfadeinstellungen, BeschaedigterFreihandwertFaelltNurAufSeineVorgabe)
{
    struct Fall
    {
        const char *schluessel;
        const char *text;
    };
    // Unreadable, and outside the dialog's range (a relative divisor of 0
    // would divide by zero in the painter).
    for (const Fall &fall : {Fall{"Auslenkung", "acht"}, Fall{"Überstand relativ", "0"},
                             Fall{"Faktor", "1e400"}, Fall{"Überstand absolut", "-3"}}) {
        SCOPED_TRACE(fall.schluessel);
        // Clears the error flag and the list of failed keys in einstellungsdatei, so the checks at
        // the end see this case alone.
        zuruecksetzen();
        QFile::remove(inipfadermitteln());
        // The five stored values all differ from their defaults (20 against 10, 5 against 3, 12
        // against 8, 9 against 3, 1 against 0), so a fallback cannot be mistaken for a value that
        // was read.
        eintragen(QStringLiteral("FreihandLinien"), QStringLiteral("Überstand relativ"), QStringLiteral("20"));
        eintragen(QStringLiteral("FreihandLinien"), QStringLiteral("Überstand absolut"), QStringLiteral("5"));
        eintragen(QStringLiteral("FreihandLinien"), QStringLiteral("Auslenkung"), QStringLiteral("12"));
        eintragen(QStringLiteral("FreihandLinien"), QStringLiteral("Faktor"), QStringLiteral("9"));
        eintragen(QStringLiteral("FreihandLinien"), QStringLiteral("Relativer Überstand"), QStringLiteral("1"));
        // Overwrites one of the keys written above; it must come after them, or the good value
        // would replace the damage.
        eintragen(QStringLiteral("FreihandLinien"), QString::fromUtf8(fall.schluessel),
                  QString::fromUtf8(fall.text));

        TFreihandoptionen frei;
        // Damage does not make the load return false; it shows only in ladefehler and
        // fehlerschluessel.
        ASSERT_TRUE(freihandwerteladen(frei));
        const QString schluessel = QString::fromUtf8(fall.schluessel);
        // Gives the default for the damaged key and the stored value for the others. With
        // Auslenkung = "acht" the call for Auslenkung yields 8, while the other three yield 20, 5
        // and 9.
        const auto erwartet = [&](const char *name, double gelesen, double vorgabe) {
            return schluessel == QString::fromUtf8(name) ? vorgabe : gelesen;
        };
        EXPECT_EQ(frei.ueberstandrelativ, erwartet("Überstand relativ", 20.0, 10.0));
        EXPECT_EQ(frei.ueberstandabsolut, erwartet("Überstand absolut", 5.0, 3.0));
        EXPECT_EQ(frei.auslenkungen, erwartet("Auslenkung", 12.0, 8.0));
        EXPECT_EQ(frei.auslenkungsfaktor, erwartet("Faktor", 9.0, 3.0));
        EXPECT_EQ(frei.relativ, 1);
        EXPECT_TRUE(einstellungsdatei.ladefehler);
        // A failed key is named with its section, for example "FreihandLinien/Faktor", and is
        // listed once.
        EXPECT_EQ(einstellungsdatei.fehlerschluessel, QStringList{QStringLiteral("FreihandLinien/") + schluessel});
    }
}

// Index and factor fall back separately, to 0 and 1000. "1.5" is no whole number, so the index
// becomes 0 while the factor 250 beside it is kept; with "3" and "nan" the index stays and the
// factor falls to 1000, although "nan" can be parsed as a double.
TEST_F(Pfadeinstellungen, ImportwerteFallenAufNullUndTausend)
{
    struct Fall
    {
        const char *index;
        const char *faktor;
        int32_t erwartetindex;
        double erwartetfaktor;
    };
    for (const Fall &fall : {Fall{"7", "2,5", 7, 2.5}, Fall{"7", "2.5", 7, 2.5}, Fall{"sieben", "zwei", 0, 1000.0},
                             Fall{"1.5", "250", 0, 250.0}, Fall{"3", "nan", 3, 1000.0}}) {
        SCOPED_TRACE(fall.index);
        SCOPED_TRACE(fall.faktor);
        eintragen(importsektion, QStringLiteral("Import-EinheitIndex"), QString::fromLatin1(fall.index));
        eintragen(importsektion, QStringLiteral("Import-EinheitFaktor"), QString::fromLatin1(fall.faktor));
        // 9 is neither an expected index nor an expected factor, so a field the load leaves
        // untouched is noticed.
        timportformat format{9, 9.0};
        ASSERT_TRUE(importformatladen(format));
        EXPECT_EQ(format.einheitindex, fall.erwartetindex);
        EXPECT_EQ(format.faktor, fall.erwartetfaktor);
    }
    // These errors are absorbed, not reported at start-up.
    EXPECT_FALSE(einstellungsdatei.ladefehler);
}

// Saves the list A, B, empty, C, folder, empty. After A is deleted the start-up load must yield B,
// C and four empty entries: missing files, folders and gaps drop out, and the rest moves up in its
// old order.
TEST_F(Pfadeinstellungen, DateilisteRueckenNachVorn)
{
    const QString b = dateianlegen(QStringLiteral("B.zez"));
    const QString c = dateianlegen(QStringLiteral("C Plan.zez"));
    const QString a = dateianlegen(QStringLiteral("A.zez"));
    Feld<QString, 5> liste;
    liste[0] = a;
    liste[1] = b;
    liste[3] = c;
    liste[4] = ordner.path(); // a folder is no file
    ASSERT_TRUE(dateilistespeichern(liste));
    // Deleted only after the save, so the settings still name a file that is gone by the time of
    // the load.
    ASSERT_TRUE(QFile::remove(a));

    // Old entries in the global list must be replaced up to the last index, not only where the
    // file supplies a name.
    global.dateiliste.fuellen(QStringLiteral("alt"));
    werkzeugvorgabenladen();
    EXPECT_EQ(global.dateiliste[0], b);
    EXPECT_EQ(global.dateiliste[1], c);
    for (int i = 2; i <= 5; ++i)
        EXPECT_TRUE(global.dateiliste[i].isEmpty()) << i;

    // The filter on its own.
    Feld<QString, 5> nurfehlend;
    nurfehlend[5] = a;
    nurfehlend[2] = c;
    dateilistefiltern(nurfehlend);
    EXPECT_EQ(nurfehlend[0], c);
    for (int i = 1; i <= 5; ++i)
        EXPECT_TRUE(nurfehlend[i].isEmpty()) << i;
}

// The start-up load does two things: it fills the groups kept in the file with their defaults and
// sets fixed working values such as unit, axis angle and text heights. The models get other values
// first so that both show.
TEST_F(Pfadeinstellungen, StartOhneDateiSetztVorgabenUndFesteWerte)
{
    // The exception among the presets: without a stored symbol folder the one already set must
    // stay.
    pfadeinstellungen.symbolkatalogpfad = QStringLiteral("/katalog");
    pfadeinstellungen.texthoehentabelle.fuellen(0);
    pfadeinstellungen.textprozent = 0;
    global.einheit = 1;
    global.achsenwinkel = 30.0f;
    global.normstifte = 0;
    darstellbarkeit.kurvensichtbar = 0;

    EXPECT_TRUE(werkzeugvorgabenladen());

    EXPECT_EQ(global.letzterordner, QDir::currentPath() + QStringLiteral("/Zeichnungen/"));
    EXPECT_EQ(pfadeinstellungen.importordner, QDir::currentPath());
    EXPECT_EQ(pfadeinstellungen.grafikordner, QDir::currentPath());
    EXPECT_EQ(pfadeinstellungen.symbolkatalogpfad, QStringLiteral("/katalog"));
    // Without a stored texture folder nothing asks for a reload; the next test shows the opposite
    // case.
    EXPECT_FALSE(pfadeinstellungen.texturenneuladen);
    EXPECT_EQ(global.einheit, 3);
    EXPECT_EQ(global.einheitenname, QStringLiteral("m"));
    EXPECT_EQ(global.einheitenfaktor, 0.001);
    EXPECT_EQ(global.achsenwinkel, 0.0f);
    EXPECT_EQ(global.normstifte, 1);
    EXPECT_EQ(darstellbarkeit.kurvensichtbar, 1);
    // The table was filled with 0 before, so these two entries show that it is filled anew at the
    // start.
    EXPECT_EQ(pfadeinstellungen.texthoehentabelle[1], 18000);
    EXPECT_EQ(pfadeinstellungen.texthoehentabelle[8], 200000);
    EXPECT_EQ(pfadeinstellungen.textprozent, 100);
    // The text is in centimetres and the number in millimetres: "36.5" times 10 is 365. The
    // default text has a point even though SetUp chose the comma.
    EXPECT_EQ(architektur.wandstaerke, 365.0);
    EXPECT_EQ(architektur.wandtext, QStringLiteral("36.5"));
    EXPECT_EQ(architektur.tuerbreite, 1010.0);
    EXPECT_EQ(architektur.fensterbreite, 1260.0);
    EXPECT_TRUE(architektur.wandschraffiert);
    // The start only reads; filling in defaults must not create a settings file.
    EXPECT_FALSE(QFile::exists(inipfadermitteln()));
}

// The start-up load hands the stored folders on to the globals that the program works with: the
// last folder, the library folders and the texture path.
TEST_F(Pfadeinstellungen, StartVerteiltOrdnerUndBibliotheken)
{
    eintragen(QStringLiteral("Standardpfade"), QStringLiteral("Standard_Zeichnung"), QStringLiteral("/plaene/"));
    eintragen(QStringLiteral("Standardpfade"), QStringLiteral("Bibliothek_2"), QStringLiteral("/bib2"));
    eintragen(QStringLiteral("Standardpfade"), QStringLiteral("Texturen"), QStringLiteral("/tex"));
    eintragen(QStringLiteral("Standardpfade"), QStringLiteral("Autostart"), QStringLiteral("start.psq"));
    EXPECT_TRUE(werkzeugvorgabenladen());
    EXPECT_EQ(global.letzterordner, QStringLiteral("/plaene/"));
    // Only library 2 is stored. The others must stay empty, and the value must land in slot 2, not
    // one beside it.
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(pfadeinstellungen.bibliotheksordner[i], i == 2 ? QStringLiteral("/bib2") : QString()) << i;
    EXPECT_EQ(pfadeinstellungen.texturpfad, QStringLiteral("/tex"));
    // Set because the file names a texture folder.
    EXPECT_TRUE(pfadeinstellungen.texturenneuladen);
    // A stored autostart entry is enough to switch this on, even as a bare file name.
    EXPECT_TRUE(pfadeinstellungen.autostartentfernenaktiv);
}

// The file holds centimetres and the model millimetres, so "24" becomes 240 and "88,5" becomes
// 885, with comma or point alike. In the second case the door "zu breit" falls back to 1010, while
// the wall (175) and the window (1000) from the same section are still taken.
TEST_F(Pfadeinstellungen, ArchitekturWerteInMillimetern)
{
    struct Fall
    {
        const char *wand;
        const char *tuer;
        const char *fenster;
        const char *schraffur;
        double wandmm, tuermm, fenstermm;
        bool schraffiert;
        bool fehler;
    };
    for (const Fall &fall : {Fall{"24", "88,5", "126.5", "0", 240.0, 885.0, 1265.0, false, false},
                             Fall{"17,5", "zu breit", "100", "1", 175.0, 1010.0, 1000.0, true, true}}) {
        SCOPED_TRACE(fall.wand);
        // Resets the models only. The file may stay, because both cases write the same four keys.
        zuruecksetzen();
        eintragen(QStringLiteral("Architektur"), QStringLiteral("Wand"), QString::fromUtf8(fall.wand));
        eintragen(QStringLiteral("Architektur"), QStringLiteral("Tür"), QString::fromUtf8(fall.tuer));
        eintragen(QStringLiteral("Architektur"), QStringLiteral("Fenster"), QString::fromUtf8(fall.fenster));
        eintragen(QStringLiteral("Architektur"), QStringLiteral("Schraffur"), QString::fromUtf8(fall.schraffur));
        // Unlike the import values, a damaged entry here makes the start-up load return false.
        EXPECT_EQ(werkzeugvorgabenladen(), !fall.fehler);
        // The text is kept as stored, comma included, and not rebuilt from the number.
        EXPECT_EQ(architektur.wandtext, QString::fromUtf8(fall.wand));
        // The lengths come from a multiplication, so the comparison allows for rounding in the
        // last digits.
        EXPECT_DOUBLE_EQ(architektur.wandstaerke, fall.wandmm);
        EXPECT_DOUBLE_EQ(architektur.tuerbreite, fall.tuermm);
        EXPECT_DOUBLE_EQ(architektur.fensterbreite, fall.fenstermm);
        EXPECT_EQ(architektur.wandschraffiert, fall.schraffiert);
    }
}

// An unreadable pen colour makes the start-up load report failure but must not end it: the recent
// files and the architecture values still arrive.
TEST_F(Pfadeinstellungen, FehlerEinerGruppeLaesstDieSpaeterenGruppenLaden)
{
    eintragen(QStringLiteral("Stiftbreiten"), QStringLiteral("StiftFarbe9"), QStringLiteral("grau"));
    // The file has to exist, otherwise the recent-files filter would drop the entry and the check
    // below would fail for another reason.
    eintragen(QStringLiteral("Dateien"), QStringLiteral("Datei0"), dateianlegen(QStringLiteral("P.zez")));
    eintragen(QStringLiteral("Architektur"), QStringLiteral("Wand"), QStringLiteral("24"));
    EXPECT_FALSE(werkzeugvorgabenladen()); // "Startfehler 9"
    EXPECT_EQ(global.dateiliste[0], ordner.path() + QStringLiteral("/P.zez"));
    EXPECT_EQ(architektur.wandstaerke, 240.0);

    // The next start without the damage reports nothing.
    eintragen(QStringLiteral("Stiftbreiten"), QStringLiteral("StiftFarbe9"), QStringLiteral("255"));
    // Called on the same models without a reset, so the result must speak for this load alone and
    // not carry over the earlier error.
    EXPECT_TRUE(werkzeugvorgabenladen());
}

TEST_F(Pfadeinstellungen, FehlgeschlagenesSpeichernWirdEinmalGemeldet)
{
    // A folder in place of the settings file makes every write fail.
    ASSERT_TRUE(QDir().mkpath(inipfadermitteln()));
    // Set up before the first save so that its message is caught.
    Meldungsskript skript;
    Feld<QString, 5> liste;
    // All three saves must return false, although only one message appears; a caller learns of the
    // later failures from the return value alone.
    EXPECT_FALSE(dateilistespeichern(liste));
    EXPECT_FALSE(bildexportspeichern(tbildexport()));
    EXPECT_FALSE(freihandwertespeichern(TFreihandoptionen()));
    // One message for three failed saves. The ASSERT also guards front() below against an empty
    // list.
    ASSERT_EQ(skript.texte().size(), 1);
    EXPECT_EQ(skript.texte().front(),
              QStringLiteral("Die Einstellungen konnten nicht gespeichert werden: ") + inipfadermitteln());
}

} // namespace
