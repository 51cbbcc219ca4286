// Cut, copy and paste on the real main window through the system clipboard:
// copied objects pasted at a clicked point equal the originals moved (and
// scaled between layer scales), a cut is taken back by one undo, data of
// another running program are pasted from the clipboard itself, damaged or
// foreign data create nothing and say so, the picture copies leave the
// drawing as it was, and the paste commands follow what the clipboard holds.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QImage>
#include <QMimeData>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "files/plandatei.h"
#include "files/symboldatei.h"
#include "files/zeichenhilfeneinstellungen.h"
#include "gemeinsam/zeichnungsbau.h"
#include "kernel/auswahl/auswahl.h"
#include "kernel/auswahl/auswahlauswertung.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/undo.h"
#include "kernel/auswahl/darstellbarkeit.h"
#include "platform/leinwandbild.h"
#include "platform/meldung.h"
#include "platform/zwischenablage.h"
#include "render/bildaufbau.h"
#include "shell/dateien/neuezeichnung.h"
#include "shell/fenster/fenster.h"
#include "shell/fenster/shellzustand.h"
#include "shell/bearbeiten/zwischenablagebefehle.h"
#include "shell/symbole/katalogablage.h"
#include "startumgebung.h"

namespace zwischenablage_test {

// A line record as the test compares it: geometry and every attribute.
struct Liniensatz
{
    double x1, y1, x2, y2;
    uint32_t farbe;
    int16_t linienstil;
    uint8_t stift, planteil, folie;
    bool operator==(const Liniensatz &) const = default;
};

void PrintTo(const Liniensatz &l, std::ostream *os)
{
    *os << "(" << l.x1 << ", " << l.y1 << ")-(" << l.x2 << ", " << l.y2 << ") farbe " << l.farbe << " stil "
        << l.linienstil << " stift " << int(l.stift) << " ebene " << int(l.planteil) << "/" << int(l.folie);
}

Liniensatz satz(int32_t position)
{
    const tliniendaten &l = *recordlesen<tliniendaten>(position);
    return {l.x1, l.y1, l.x2, l.y2, l.farbe, l.linienstil, l.stift, l.planteil, l.folie};
}

class Zwischenablage : public Gemeinsamesfenster
{
protected:
    int32_t a = 0, b = 0, c = 0;

    void SetUp() override
    {
        Gemeinsamesfenster::SetUp();
        fenster->show();
        QApplication::setActiveWindow(fenster.get());
        neuezeichnunganlegen();
        QGuiApplication::clipboard()->clear();
        global.zoomfaktor = 1.0;
        global.aktiverplanteil = 1;
        global.aktivefolie = 1;
        global.massstab = 100.0;
        speicher.ursprungx = 0;
        speicher.ursprungy = 0;
        zeichenhilfeneinstellungen.clipboardexport = 0;
        undoschrittanlegen();
        global.farbe = 0x0000FF;
        global.linienstil = 3;
        a = Zeichnungsbau::linie({110, 120}, {210, 120});
        global.farbe = 0x00FF00;
        b = Zeichnungsbau::linie({130, 100}, {150, 180});
        global.farbe = 0;
        global.linienstil = 0;
        c = Zeichnungsbau::linie({500, 500}, {600, 500});
        waehlen({a, b});
    }
    void TearDown() override
    {
        QGuiApplication::clipboard()->clear();
        Gemeinsamesfenster::TearDown();
    }
    // The pasted objects: they come in as the selection. (A new undo step
    // purges dead entries, so positions from before it do not last.)
    static std::vector<int32_t> neue()
    {
        std::vector<int32_t> p;
        for (int32_t i = 1; i <= speicher.objektanzahl; ++i)
            if (eintraglebt(i) && speicher.objektmarkiert[i] == 1)
                p.push_back(i);
        return p;
    }
    static int32_t lebendes(size_t k)
    {
        size_t n = 0;
        for (int32_t i = 1; i <= speicher.objektanzahl; ++i)
            if (eintraglebt(i) && n++ == k)
                return i;
        return 0;
    }
    static void klickpunkt(double x, double y)
    {
        global.cursorx = x / global.zoomfaktor;
        global.cursory = y / global.zoomfaktor;
    }
};

TEST_F(Zwischenablage, EingefuegteObjekteSindDieVerschobenenUrbilder)
{
    const Liniensatz sa = satz(a), sb = satz(b);
    const double mx = (global.auswahlxmin + global.auswahlxmax) / 2.0;
    const double my = (global.auswahlymin + global.auswahlymax) / 2.0;
    ausloesen("Kopieren1");
    EXPECT_EQ(Zeichnungsbau::zeichnung().size(), 3u);

    // Pasted about the last click (insertion point "Mitte"), on a layer of
    // the same scale and, a second time, of half the scale: twice the size.
    const struct
    {
        double massstab;
        double faktor;
    } faelle[] = {{100.0, 1.0}, {50.0, 2.0}};
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.massstab);
        global.planteilmassstab[1] = fall.massstab;
        klickpunkt(400, 300);
        const int8_t schritt = speicher.undoschritt;
        Meldungsskript skript;
        ausloesen("Einfgen1");
        EXPECT_EQ(skript.texte(), QStringList());
        EXPECT_EQ(speicher.undoschritt, schritt + 1);
        const std::vector<int32_t> n = neue();
        ASSERT_EQ(n.size(), 2u);
        const auto bewegt = [&](Liniensatz s) {
            s.x1 = 400 + (s.x1 - mx) * fall.faktor;
            s.x2 = 400 + (s.x2 - mx) * fall.faktor;
            s.y1 = 300 + (s.y1 - my) * fall.faktor;
            s.y2 = 300 + (s.y2 - my) * fall.faktor;
            return s;
        };
        EXPECT_EQ(satz(n[0]), bewegt(sa));
        EXPECT_EQ(satz(n[1]), bewegt(sb));
        // The pasted objects are the selection; the originals are untouched.
        EXPECT_EQ(Zeichnungsbau::zeichnung().size(), 5u);
        EXPECT_EQ(satz(lebendes(0)), sa);
        EXPECT_EQ(satz(lebendes(1)), sb);
        EXPECT_EQ(global.funktion, 100);
        fenster->ToolButton21Click();
        EXPECT_EQ(Zeichnungsbau::zeichnung().size(), 3u);
    }
}

TEST_F(Zwischenablage, AusschneidenEntferntUndUndoStelltGenauWiederHer)
{
    const std::vector<std::string> vorher = Zeichnungsbau::zeichnung();
    const int8_t schritt = speicher.undoschritt;
    ausloesen("Ausschneiden1");
    EXPECT_EQ(speicher.undoschritt, schritt + 1);
    EXPECT_FALSE(eintraglebt(a));
    EXPECT_FALSE(eintraglebt(b));
    EXPECT_TRUE(eintraglebt(c));
    EXPECT_TRUE(QGuiApplication::clipboard()->mimeData()->hasFormat(QString::fromLatin1(symbolmimetyp)));
    fenster->ToolButton21Click();
    EXPECT_EQ(speicher.undoschritt, schritt);
    EXPECT_EQ(Zeichnungsbau::zeichnung(), vorher);

    // What was cut is pasted again where it was cut out from.
    klickpunkt((global.auswahlxmin + global.auswahlxmax) / 2.0, (global.auswahlymin + global.auswahlymax) / 2.0);
    ausloesen("Ausschneiden1");
    waehlen({});
    ausloesen("Einfgen1");
    EXPECT_EQ(Zeichnungsbau::zeichnung().size(), 3u);
}

TEST_F(Zwischenablage, DatenEinesAnderenProgrammlaufsWerdenAusDerZwischenablageGelesen)
{
    // Only the bytes, as another running program puts them: no marker and
    // no file of this program.
    std::unique_ptr<QMimeData> eigene(symbolmimedatenerzeugen());
    auto *fremd = new QMimeData;
    fremd->setData(QString::fromLatin1(symbolmimetyp), eigene->data(QString::fromLatin1(symbolmimetyp)));
    QGuiApplication::clipboard()->setMimeData(fremd);
    QFile::remove(shell.clipdatei);
    fenster->Timer6Timer();
    klickpunkt(400, 300);
    Meldungsskript skript;
    Einfgen1Click();
    EXPECT_TRUE(skript.meldungen().empty());
    EXPECT_EQ(neue().size(), 2u);
}

TEST_F(Zwischenablage, BeschaedigteOderFremdeDatenErzeugenNichtsUndMeldenEs)
{
    std::unique_ptr<QMimeData> eigene(symbolmimedatenerzeugen());
    const QByteArray gut = eigene->data(QString::fromLatin1(symbolmimetyp));
    const struct
    {
        const char *name;
        QString typ;
        QByteArray daten;
        const char *meldung;
    } faelle[] = {
        {"fremde Bytes", QString::fromLatin1(symbolmimetyp), QByteArray("kein Symbol"), "Falsches Dateiformat"},
        {"abgeschnitten", QString::fromLatin1(symbolmimetyp), gut.left(gut.size() / 2), "beschädigt"},
        {"nur Text", QStringLiteral("text/plain"), QByteArray("Hallo"), "nichts, was eingefügt werden kann"},
        {"kaputtes Vektorbild", QStringLiteral("image/svg+xml"), QByteArray("<svg width='5mm'><rect"),
         "Vektorbild in der Zwischenablage ist fehlerhaft"},
        {"Vektorbild ohne Fläche", QStringLiteral("image/svg+xml"),
         QByteArray("<svg xmlns='http://www.w3.org/2000/svg' width='0mm' height='0mm'/>"),
         "Vektorbild in der Zwischenablage ist fehlerhaft"},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.name);
        auto *daten = new QMimeData;
        daten->setData(fall.typ, fall.daten);
        QGuiApplication::clipboard()->setMimeData(daten);
        const std::vector<std::string> vorher = Zeichnungsbau::zeichnung();
        const int32_t anzahl = speicher.objektanzahl;
        Meldungsskript skript;
        const int8_t schritt = speicher.undoschritt;
        Einfgen1Click();
        ASSERT_EQ(skript.meldungen().size(), 1u);
        EXPECT_TRUE(skript.meldungen()[0].text.contains(QString::fromUtf8(fall.meldung)))
            << skript.meldungen()[0].text.toStdString();
        EXPECT_EQ(Zeichnungsbau::zeichnung(), vorher);
        EXPECT_EQ(speicher.objektanzahl, anzahl);
        EXPECT_EQ(speicher.undoschritt, schritt);
    }
}

TEST_F(Zwischenablage, EinfuegenIstNurMitPassendemInhaltFreigegeben)
{
    const auto frei = [this] {
        fenster->Timer6Timer();
        return fenster->komponenteaktiv(QStringLiteral("Einfgen1"));
    };
    EXPECT_FALSE(frei());
    ausloesen("Kopieren1");
    EXPECT_TRUE(frei());
    QGuiApplication::clipboard()->clear();
    EXPECT_FALSE(frei());
    QGuiApplication::clipboard()->setImage(QImage(4, 4, QImage::Format_RGB32));
    EXPECT_TRUE(frei());
}

TEST_F(Zwischenablage, BildkopieZeichnetDieAuswahlOhneSieZuBewegen)
{
    zeichenhilfeneinstellungen.clipboardexport = 2;
    global.zoomfaktor = 2.0;
    const std::vector<std::string> vorher = Zeichnungsbau::zeichnung();
    ausloesen("Kopieren1");
    EXPECT_EQ(Zeichnungsbau::zeichnung(), vorher);
    const QImage bild = qvariant_cast<QImage>(QGuiApplication::clipboard()->mimeData()->imageData());
    // The box 110..210 × 100..180 at zoom 2 with 5 pixels on every side.
    ASSERT_EQ(bild.size(), QSize(60, 50));
    // Line a lies 10 pixels below the box's top edge, 5 inside the picture.
    EXPECT_NE(bild.pixel(30, 15) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(bild.pixel(30, 30) & 0xFFFFFF, 0xFFFFFFu);
    // Line c, not selected, is not in the picture.

    // A selection too large for a picture: the copy fails, says so, and the
    // drawing stays where it was.
    global.zoomfaktor = 0.001;
    Meldungsskript skript;
    ausloesen("Kopieren1");
    ASSERT_EQ(skript.meldungen().size(), 1u);
    EXPECT_EQ(skript.meldungen()[0].text, QStringLiteral("Fehler beim Kopieren:1"));
    EXPECT_EQ(Zeichnungsbau::zeichnung(), vorher);
    EXPECT_EQ(zwischenablagefehler, 0);
}

TEST_F(Zwischenablage, VektorbildUndPlanKopieLassenDieZeichnungUnveraendert)
{
    const std::vector<std::string> vorher = Zeichnungsbau::zeichnung();
    zeichenhilfeneinstellungen.clipboardexport = 1;
    ausloesen("Kopieren1");
    const QByteArray svg = QGuiApplication::clipboard()->mimeData()->data(QStringLiteral("image/svg+xml"));
    EXPECT_TRUE(svg.contains("<svg"));
    // The box of 100 × 80 units with 2 units on every side, in millimetres.
    EXPECT_TRUE(svg.contains("width=\"104mm\" height=\"84mm\"")) << svg.left(300).toStdString();
    EXPECT_EQ(Zeichnungsbau::zeichnung(), vorher);

    zeichenhilfeneinstellungen.clipboardexport = 3;
    ausloesen("Kopieren1");
    EXPECT_TRUE(zwischenablageformatvorhanden(shell.clipformatzeichnung));
    EXPECT_TRUE(QFile::exists(shell.clipzeichnungsdatei));
    EXPECT_EQ(Zeichnungsbau::zeichnung(), vorher);
}

TEST_F(Zwischenablage, EinBildWirdAmLetztenKlickOderAnDerBlattEckeEingefuegt)
{
    QImage bild(30, 20, QImage::Format_RGB32);
    bild.fill(Qt::red);
    global.blattx = 40;
    global.blatty = 60;
    const struct
    {
        double klickx, klicky, x, y;
    } faelle[] = {{0, 0, 40, 60}, {300, 200, 300, 200}};
    for (const auto &fall : faelle) {
        QGuiApplication::clipboard()->setImage(bild);
        klickpunkt(fall.klickx, fall.klicky);
        Einfgen1Click();
        const std::vector<int32_t> n = neue();
        ASSERT_EQ(n.size(), 1u);
        EXPECT_EQ(speicher.objekttyp[n[0]], 16);
        const std::vector<double> k = Zeichnungsbau::koordinaten(n[0]);
        ASSERT_GE(k.size(), 4u);
        EXPECT_EQ(k[0], fall.x);
        EXPECT_EQ(k[1], fall.y);
    }
}

} // namespace zwischenablage_test

namespace zwischenablage_test {

TEST_F(Zwischenablage, RahmenHeraustrennenKopiertOderSchneidetDenTeilImRahmen)
{
    const struct
    {
        const char *befehl;
        size_t linien; // live lines afterwards
        bool urbildbleibt;
    } faelle[] = {{"Kopieren2", 4, true}, {"Ausschneiden2", 5, false}};
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.befehl);
        neuezeichnunganlegen();
        undoschrittanlegen();
        const int32_t l = Zeichnungsbau::linie({0, 50}, {200, 50});
        Zeichnungsbau::linie({0, 400}, {200, 400});
        Zeichnungsbau::linie({0, 450}, {200, 450});
        waehlen({l});
        global.teilmarkiertverschieben = 1;
        global.rahmenaufgezogen = 1;
        global.rahmenx1 = 50;
        global.rahmeny1 = 40;
        global.rahmenx2 = 150;
        global.rahmeny2 = 60;
        const int8_t schritt = speicher.undoschritt;
        ausloesen(fall.befehl);
        EXPECT_EQ(speicher.undoschritt, schritt + 1);
        const std::vector<std::string> z = Zeichnungsbau::zeichnung();
        EXPECT_EQ(z.size(), fall.linien);
        EXPECT_NE(std::find(z.begin(), z.end(), "1 50.000000 50.000000 0.000000 150.000000 50.000000 0.000000"),
                  z.end());
        EXPECT_EQ(std::find(z.begin(), z.end(), "1 0.000000 50.000000 0.000000 200.000000 50.000000 0.000000") !=
                      z.end(),
                  fall.urbildbleibt);
        EXPECT_EQ(global.teilmarkiertverschieben, 0);
        EXPECT_EQ(global.rahmenaufgezogen, 0);
    }
}

} // namespace zwischenablage_test

namespace zwischenablage_test {

TEST_F(Zwischenablage, GanzeZeichnungWirdAlsPlanEingefuegt)
{
    zeichenhilfeneinstellungen.clipboardexport = 3;
    // The plan carries its own first user line style.
    for (int i = 1; i <= 12; ++i)
        global.strichmuster[1][i] = uint8_t(10 + i);
    const std::vector<std::string> zeichnung = Zeichnungsbau::zeichnung();
    ausloesen("Kopieren1");
    ASSERT_TRUE(QFile::exists(shell.clipzeichnungsdatei));

    // Into an empty drawing it is read as a plain drawing; into this one it
    // is added after what is there, and the added objects are selected.
    neuezeichnunganlegen();
    Meldungsskript skript;
    ausloesen("Einfgen1");
    EXPECT_EQ(Zeichnungsbau::zeichnung(), zeichnung);
    ausloesen("Einfgen1");
    std::vector<std::string> doppelt = zeichnung;
    doppelt.insert(doppelt.end(), zeichnung.begin(), zeichnung.end());
    EXPECT_EQ(Zeichnungsbau::zeichnung(), doppelt);
    EXPECT_EQ(neue().size(), zeichnung.size());
    EXPECT_EQ(plandatei.einfuegemodus, 0);
    EXPECT_EQ(global.funktion, 100);

    // A paste ends like an opened drawing: the first six steps of the first
    // user line style and the autosave counter are reset after the plan's
    // own values were read; the other steps stay the plan's.
    global.strichmuster[1][1] = 99;
    global.strichmuster[1][7] = 99;
    global.speicherzaehler = 7;
    ausloesen("Einfgen1");
    const uint8_t erwartet[13] = {0, 26, 2, 26, 2, 26, 2, 17, 18, 19, 20, 21, 22};
    for (int i = 1; i <= 12; ++i)
        EXPECT_EQ(global.strichmuster[1][i], erwartet[i]) << i;
    EXPECT_EQ(global.speicherzaehler, 0);
}

} // namespace zwischenablage_test

namespace zwischenablage_test {

TEST_F(Zwischenablage, EinfuegepunktLegtFestWelcheEckeAmKlickpunktLiegt)
{
    // The symbol panel's insertion-point buttons, one of them down.
    const char *const namen[] = {"SpeedButton52", "SpeedButton53", "SpeedButton54", "SpeedButton55",
                                 "SpeedButton56"};
    std::vector<QToolButton *> knoepfe;
    for (const char *name : namen) {
        auto *k = new QToolButton(fenster.get());
        k->setObjectName(QString::fromLatin1(name));
        k->setCheckable(true);
        knoepfe.push_back(k);
    }
    ausloesen("Kopieren1");
    const double w = global.auswahlxmax - global.auswahlxmin, h = global.auswahlymax - global.auswahlymin;
    const struct
    {
        int knopf;
        double xmin, ymin; // the pasted box's top-left corner for a click at (400, 300)
    } faelle[] = {{0, 400 - w / 2, 300 - h / 2}, {1, 400, 300}, {2, 400 - w, 300}, {3, 400 - w, 300 - h},
                  {4, 400, 300 - h}};
    for (const auto &fall : faelle) {
        SCOPED_TRACE(namen[fall.knopf]);
        for (size_t i = 0; i < knoepfe.size(); ++i)
            knoepfe[i]->setChecked(int(i) == fall.knopf);
        EXPECT_EQ(einfuegepunkt(), fall.knopf + 1);
        klickpunkt(400, 300);
        ausloesen("Einfgen1");
        EXPECT_DOUBLE_EQ(global.auswahlxmin, fall.xmin);
        EXPECT_DOUBLE_EQ(global.auswahlymin, fall.ymin);
        EXPECT_DOUBLE_EQ(global.auswahlxmax - global.auswahlxmin, w);
        fenster->ToolButton21Click();
    }
}

TEST_F(Zwischenablage, KnoepfeUndHilfemodus)
{
    QList<int> themen;
    fenster->dienste.hilfethemazeigen = [&themen](int thema) { themen << thema; };
    auto *knopf = fenster->findChild<QToolButton *>(QStringLiteral("ToolButton139"));
    ASSERT_NE(knopf, nullptr);
    knopf->setEnabled(true);
    // In help mode the button shows its topic and help mode stays on.
    fenster->ToolButton50->setChecked(true);
    knopf->click();
    EXPECT_EQ(themen, QList<int>{10204});
    EXPECT_TRUE(fenster->ToolButton50->isChecked());
    const QMimeData *daten = QGuiApplication::clipboard()->mimeData();
    EXPECT_FALSE(daten && daten->hasFormat(QString::fromLatin1(symbolmimetyp)));
    // The menu item shows it too and ends help mode.
    ausloesen("Kopieren1");
    EXPECT_EQ(themen, (QList<int>{10204, 10204}));
    EXPECT_FALSE(fenster->ToolButton50->isChecked());
    // Out of help mode the button copies.
    knopf->click();
    EXPECT_TRUE(QGuiApplication::clipboard()->mimeData()->hasFormat(QString::fromLatin1(symbolmimetyp)));
}

} // namespace zwischenablage_test

namespace zwischenablage_test {

// The drawing's entries erster..letzter rendered at zoom 1 over the box
// 90..230 × 80..200.
QImage ausschnitt(int32_t erster, int32_t letzter)
{
    QImage bild(140, 120, QImage::Format_RGB32);
    bild.fill(Qt::white);
    Leinwandbild leinwand(&bild);
    bildaufbauen(leinwand, Zeichenziel::bildpuffer, erster, letzter, 90, 80, bild.width(), bild.height(), 0, 0,
                 bild.width(), bild.height(), 1.0, global.massstab);
    return bild;
}

// Inked pixels of one picture without an inked pixel within two pixels in
// the other, both ways, per mille of all inked pixels.
int fehlendepromille(const QImage &a, const QImage &b)
{
    const auto tinte = [](const QImage &bild, int x, int y) {
        return bild.valid(x, y) && (bild.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF;
    };
    int alle = 0, fehlend = 0;
    for (const auto &[von, in] : {std::pair{&a, &b}, std::pair{&b, &a}})
        for (int y = 0; y < von->height(); ++y)
            for (int x = 0; x < von->width(); ++x) {
                if (!tinte(*von, x, y))
                    continue;
                ++alle;
                bool da = false;
                for (int dy = -2; dy <= 2 && !da; ++dy)
                    for (int dx = -2; dx <= 2 && !da; ++dx)
                        da = tinte(*in, x + dx, y + dy);
                fehlend += da ? 0 : 1;
            }
    EXPECT_GT(alle, 100);
    return alle ? fehlend * 1000 / alle : 1000;
}

TEST_F(Zwischenablage, VektorbildWirdAlsMetafileInSeinerGroesseEingefuegt)
{
    // Copied as a vector picture: the box 110..210 × 100..180 with 2 units
    // on every side is 104 × 84 mm.
    zeichenhilfeneinstellungen.clipboardexport = 1;
    ausloesen("Kopieren1");
    const QImage urbilder = ausschnitt(1, speicher.objektanzahl);
    // With the sheet's corner on the picture's corner the picture covers
    // the originals.
    global.blattx = 108;
    global.blatty = 98;
    const std::vector<std::string> vorher = Zeichnungsbau::zeichnung();
    const int8_t schritt = speicher.undoschritt;
    Meldungsskript skript;
    ausloesen("Einfgen1");
    EXPECT_TRUE(skript.meldungen().empty());
    EXPECT_EQ(speicher.undoschritt, schritt + 1);
    const std::vector<int32_t> n = neue();
    ASSERT_EQ(n.size(), 1u);
    EXPECT_EQ(speicher.objekttyp[n[0]], 38);
    EXPECT_EQ(Zeichnungsbau::zeichnung().size(), vorher.size() + 1);
    EXPECT_EQ(global.funktion, 100);
    const std::vector<double> k = Zeichnungsbau::koordinaten(n[0]);
    ASSERT_GE(k.size(), 6u);
    const double soll[] = {108, 98, 212, 98, 108, 182};
    for (size_t i = 0; i < 6; ++i)
        EXPECT_NEAR(k[i], soll[i], 0.01) << i;

    // The played picture shows the lines where the originals are.
    auswahlaufheben();
    EXPECT_LE(fehlendepromille(urbilder, ausschnitt(n[0], n[0])), 20);

    // One undo takes the picture back.
    fenster->ToolButton21Click();
    EXPECT_EQ(speicher.undoschritt, schritt);
    EXPECT_EQ(Zeichnungsbau::zeichnung(), vorher);
}

// A clipboard whose SVG picture the platform also offers as an image, and
// one with the own symbol bytes beside the SVG picture: the vector picture
// comes first in both.
class Auchalsbild : public QMimeData
{
protected:
    bool hasFormat(const QString &typ) const override
    {
        return typ == QLatin1String("application/x-qt-image") || QMimeData::hasFormat(typ);
    }
    QVariant retrieveData(const QString &typ, QMetaType art) const override
    {
        if (typ == QLatin1String("application/x-qt-image"))
            return QImage(8, 8, QImage::Format_RGB32);
        return QMimeData::retrieveData(typ, art);
    }
};

TEST_F(Zwischenablage, VektorbildGehtEigenemSymbolUndGerastertemBildVor)
{
    const QByteArray svg("<svg xmlns='http://www.w3.org/2000/svg' width='30mm' height='10mm'>"
                         "<line x1='0' y1='0' x2='30' y2='10' stroke='black'/></svg>");
    std::unique_ptr<QMimeData> eigene(symbolmimedatenerzeugen());
    const QString symboltyp = QString::fromLatin1(symbolmimetyp);
    for (const bool mitsymbol : {false, true}) {
        SCOPED_TRACE(mitsymbol);
        QMimeData *daten = mitsymbol ? new QMimeData : new Auchalsbild;
        daten->setData(QStringLiteral("image/svg+xml"), svg);
        if (mitsymbol)
            daten->setData(symboltyp, eigene->data(symboltyp));
        QGuiApplication::clipboard()->setMimeData(daten);
        ASSERT_EQ(QGuiApplication::clipboard()->mimeData()->hasImage(), !mitsymbol);
        Meldungsskript skript;
        Einfgen1Click();
        EXPECT_TRUE(skript.meldungen().empty());
        const std::vector<int32_t> n = neue();
        ASSERT_EQ(n.size(), 1u);
        EXPECT_EQ(speicher.objekttyp[n[0]], 38);
        const std::vector<double> k = Zeichnungsbau::koordinaten(n[0]);
        ASSERT_GE(k.size(), 6u);
        EXPECT_NEAR(k[2] - k[0], 30, 1e-9);
        EXPECT_NEAR(k[5] - k[1], 10, 1e-9);
    }
}

} // namespace zwischenablage_test
