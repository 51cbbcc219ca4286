// The drawing-information table: names and meanings, init and clear, row
// access, and the rows the text painter computes.
#include <gtest/gtest.h>

#include <QDate>
#include <QRegularExpression>

#include "files/planzeichnung.h"
#include "files/plandatei.h"
#include "files/projektdaten.h"
#include "kernel/bemassung/bemassung.h"
#include "kernel/speicher/global.h"
#include "kernel/bemassung/laengeformat.h"
#include "platform/runden.h"
#include "platform/zahlen.h"
#include "gemeinsam/zustandstest.h"

namespace {

// Prepares a small drawing in which part 1 with layer 2 is active and part 3 with layer 4 has
// other names, so a row that mixes up the active layer and the layer passed as argument gives a
// visibly wrong text. The tests fill the table and the global state, then read a row either as
// stored, through zelle, or as painted, through wert.
class Projektdaten : public Zustandstest
{
protected:
    QChar trenner;
    void SetUp() override
    {
        // The tests switch the decimal separator, which is program-wide, so the one found here is
        // kept and TearDown puts it back.
        trenner = dezimaltrenner();
        // The reset has to come before the table's init and the values below, which build on fresh
        // state.
        zuruecksetzen();
        projektdatentabelle.init();
        global.massstab = 100.0;
        // Unit 1 with factor 1.0 leaves lengths in millimetres, so the expected coordinates depend
        // on the scale alone.
        global.einheit = 1;
        global.einheitenfaktor = 1.0;
        global.aktiverplanteil = 1;
        global.aktivefolie = 2;
        global.planteilnamen[1] = QStringLiteral("Erdgeschoss");
        global.planteilnamen[3] = QStringLiteral("Dach");
        global.folienamen[folienindex(1, 2)] = QStringLiteral("Wände");
        global.folienamen[folienindex(3, 4)] = QStringLiteral("Ziegel");
    }
    void TearDown() override
    {
        dezimaltrennersetzen(trenner);
        zuruecksetzen();
    }
    // The default layer is 1 although layer 2 is active. Rows about the active layer must
    // therefore ignore the arguments: row 54 gives the name of layer 2.
    static QString wert(int zeile, uint8_t planteil = 1, uint8_t folie = 1, double x = 0, double y = 0)
    {
        return projektdatenwert(zeile, planteil, folie, x, y);
    }
};

TEST_F(Projektdaten, NamenUndBedeutungen)
{
    const struct
    {
        int zeile;
        const char *name;
        const char *bedeutung;
    } faelle[] = {
        {0, "$BauhName", "Auftraggeber Name"},
        {2, "$BauhAdresse1", "Auftraggeber Straße"},
        {30, "$MaszStab", "Maßstab der aktiven Ebene"},
        {32, "$PSVersion", "PS+ Version"},
        {35, "$ErsteAenderungName", "Erste Anderung Name"},
        {36, "$ErsteAenderungAnrede", "Erste Änderung Anrede"},
        {51, "$Koor", "Koordinaten"},
        {57, "$OLayerMaszStab", "Maßstab der Ebene"},
    };
    for (const auto &f : faelle) {
        // The expected texts hold umlauts and ß, so they are decoded as UTF-8; a Latin-1
        // conversion would break them.
        EXPECT_EQ(projektdatentabelle.zelle(f.zeile, 0), QString::fromUtf8(f.name)) << f.zeile;
        EXPECT_EQ(projektdatentabelle.zelle(f.zeile, 2), QString::fromUtf8(f.bedeutung)) << f.zeile;
    }
    // Every row has a distinct "$" name.
    QSet<QString> namen;
    for (int i = 0; i < projektdatenzeilen; ++i) {
        EXPECT_TRUE(projektdatentabelle.zelle(i, 0).startsWith(QLatin1Char('$'))) << i;
        namen.insert(projektdatentabelle.zelle(i, 0));
    }
    // A set drops duplicates, so two rows sharing a name would make it smaller than the number of
    // rows.
    EXPECT_EQ(namen.size(), projektdatenzeilen);
}

TEST_F(Projektdaten, InitClearUndZeilenzugriff)
{
    // init has to put the fixed version text back even after the row was overwritten.
    projektdatentabelle.wertsetzen(32, QStringLiteral("überschrieben"));
    projektdatentabelle.init();
    EXPECT_EQ(projektdatentabelle.zelle(32, 1), QStringLiteral("17.0"));

    for (int i = 0; i < projektdatenzeilen; ++i)
        projektdatentabelle.wertsetzen(i, QStringLiteral("v%1").arg(i));
    // clear empties the values of rows 0 to 46 only; rows 47 to 57 keep theirs, here "v47" to
    // "v57".
    projektdatentabelle.clear();
    for (int i = 0; i < projektdatenzeilen; ++i)
        EXPECT_EQ(projektdatentabelle.zelle(i, 1), i <= 46 ? QString() : QStringLiteral("v%1").arg(i)) << i;
    // Names and meanings stay.
    EXPECT_EQ(projektdatentabelle.zelle(10, 0), QStringLiteral("$ProjDatum"));

    // Outside rows 0..57 and columns 0..2: empty, writes ignored.
    projektdatentabelle.wertsetzen(58, QStringLiteral("x"));
    projektdatentabelle.wertsetzen(-1, QStringLiteral("x"));
    EXPECT_EQ(projektdatentabelle.zelle(58, 1), QString());
    EXPECT_EQ(projektdatentabelle.zelle(-1, 0), QString());
    EXPECT_EQ(projektdatentabelle.zelle(5, 3), QString());

    // Stored rows give their value as it is.
    projektdatentabelle.wertsetzen(31, QStringLiteral("Freitext"));
    EXPECT_EQ(wert(31), QStringLiteral("Freitext"));
}

TEST_F(Projektdaten, DatumDateinameEbenenUndBlatt)
{
    const QString heute = heutigesdatum();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d\\d\\.\\d\\d\\.\\d{4}$")).match(heute).hasMatch()) << heute.toStdString();
    // The pattern alone would accept 99.99.0000; parsing the text back shows that it is a real
    // date, and today's.
    EXPECT_EQ(QDate::fromString(heute, QStringLiteral("dd.MM.yyyy")), QDate::currentDate());
    projektdatentabelle.wertsetzen(34, QStringLiteral("gespeichert"));
    // Row 34 is computed when it is read, so the stored text does not show through.
    EXPECT_EQ(wert(34), heute);

    plandatei.speicherdateiname = QStringLiteral("/home/x/Pläne/Haus.pla");
    // Only the file name is shown; the folders in front of it are dropped.
    EXPECT_EQ(wert(28), QStringLiteral("Haus.pla"));
    EXPECT_EQ(wert(29), QStringLiteral("Erdgeschoss"));
    EXPECT_EQ(wert(54), QStringLiteral("Wände"));
    // Rows 55 and 56 follow the part and layer passed in, unlike rows 29 and 54, which read the
    // active ones.
    EXPECT_EQ(wert(55, 3, 4), QStringLiteral("Dach"));
    EXPECT_EQ(wert(56, 3, 4), QStringLiteral("Ziegel"));
    EXPECT_EQ(wert(56, 0, 0), QString());

    global.aktuellesblatt = 2;
    // A sheet without a name is shown as "Blatt" and its number; once a name is set, it takes
    // over.
    EXPECT_EQ(wert(52), QStringLiteral("Blatt 2"));
    global.blattnamen[2] = QStringLiteral("Grundriss");
    EXPECT_EQ(wert(52), QStringLiteral("Grundriss"));
}

TEST_F(Projektdaten, Massstaebe)
{
    dezimaltrennersetzen(QLatin1Char(','));
    // Layer scale 0 stands for the drawing's scale.
    EXPECT_EQ(wert(30), QStringLiteral("M 1:100"));
    EXPECT_EQ(wert(53), QStringLiteral("M 1:100"));
    global.planteilmassstab[1] = 50.0;
    global.planteilmassstab[3] = 2.5;
    // Row 30 takes the scale of active part 1, now 50. Row 57 takes the part passed in: part 3
    // gives 2.5, and part 2 has no scale of its own and falls back to 100.
    EXPECT_EQ(wert(30), QStringLiteral("M 1:50"));
    EXPECT_EQ(wert(57, 3), QStringLiteral("M 1:2,5"));
    EXPECT_EQ(wert(57, 2), QStringLiteral("M 1:100"));
    dezimaltrennersetzen(QLatin1Char('.'));
    EXPECT_EQ(wert(57, 3), QStringLiteral("M 1:2.5"));
}

TEST_F(Projektdaten, KoordinatenMitAchsendrehungUndEinheiten)
{
    // The comma is set on purpose: scales follow the separator, coordinates must not.
    dezimaltrennersetzen(QLatin1Char(','));
    global.nullpunktx = 100.0;
    global.nullpunkty = 200.0;
    massvorgaben.massnachkommastellen = 2;

    // Y points up, scaled by the layer scale (0: the drawing's 100); "." always.
    EXPECT_EQ(wert(49, 1, 1, 110.0, 190.0), QStringLiteral("x 1000.00"));
    EXPECT_EQ(wert(50, 1, 1, 110.0, 190.0), QStringLiteral("y 1000.00"));
    EXPECT_EQ(wert(51, 1, 1, 110.0, 190.0), QStringLiteral("x 1000.00\r\ny 1000.00"));

    // Axes turned by 90 degrees: a point 10 right of the origin lies on the
    // user's negative y axis.
    global.achsenwinkel = 90.0f;
    EXPECT_EQ(wert(51, 1, 1, 110.0, 200.0), QStringLiteral("x 0.00\r\ny -1000.00"));
    global.achsenwinkel = 0.0f;

    // The architectural format counts as two decimals and sets the shared setting.
    massvorgaben.massnachkommastellen = 4;
    global.einheitenfaktor = 0.001; // metres
    global.planteilmassstab[1] = 1.0;
    // (101.6 - 100) * 1 * 0.001 = 0.0016, which two decimals show as 0.00 and three, further down,
    // as 0.002.
    EXPECT_EQ(wert(49, 1, 1, 101.6, 0.0), QStringLiteral("x 0.00"));
    EXPECT_EQ(massstatus.nachkommastellen, 2);
    massvorgaben.massnachkommastellen = 3;
    EXPECT_EQ(wert(49, 1, 1, 101.6, 0.0), QStringLiteral("x 0.002"));
    // A value that rounds to zero carries no sign.
    massvorgaben.massnachkommastellen = 0;
    // (99 - 100) * 0.001 = -0.001, which plain formatting without decimals would show as -0.
    EXPECT_EQ(wert(49, 1, 1, 99.0, 0.0), QStringLiteral("x 0"));

    // Imperial units: the length formatter, unless decimal display is on.
    global.einheit = 5;
    global.einheitenfaktor = 0.03937;
    massvorgaben.massnachkommastellen = 1;
    // The point lies 354 - 100 = 254 right of the origin at scale 1, which is 9.99998 inches.
    const double zoll = 254.0 * 0.03937;
    // The formatter takes whole ten-thousandths: 9.99998 * 10000 = 99999.8, rounded to 100000.
    EXPECT_EQ(wert(49, 1, 1, 354.0, 0.0), QStringLiteral("x ") + laengeformatieren(runden(zoll * 10000.0)));
    massstatus.dezimalenglisch = 1;
    EXPECT_EQ(wert(49, 1, 1, 354.0, 0.0), QStringLiteral("x 10.0"));
}

} // namespace
