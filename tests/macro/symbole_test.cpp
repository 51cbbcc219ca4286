// The input masks, the symbol information and the parts lists of a macro:
// the commands work on the files of the symbol-information folder and count
// the drawing themselves, without a window.
#include <QDir>
#include <QTemporaryDir>

#include "kernel/speicher/undo.h"
#include "macro/makrotest.h"
#include "styles/stuecklistenzaehlung.h"
#include "styles/symbolinformation.h"

namespace symbole_test {

using Z = Zeichnungsbau;

class Symbole : public Makrotest
{
protected:
    QTemporaryDir ordner;
    void SetUp() override
    {
        Makrotest::SetUp();
        global.symbolinfopfad = ordner.path() + QStringLiteral("/Symbolinformationen/");
        ASSERT_TRUE(QDir().mkpath(global.symbolinfopfad));
    }
    // A symbol of that file name in the drawing, with a line inside.
    static void symbol(const QString &name)
    {
        Z::gestempelt(Z::gruppenanfang(name));
        Z::gestempelt(Z::linie({0, 0}, {1, 1}));
        Z::gestempelt(Z::gruppenende());
    }
};

TEST_F(Symbole, MaskenUndSymbolinformation)
{
    EXPECT_EQ(lauf(QStringLiteral("(Länge) (Breite) (Fenster) 2 CREATEMASK (Stuhl.ZES) (FENSTER) SETSYMMASK "
                                  "(Stuhl.ZES) (länge) (120) SETSYMINFO (Stuhl.ZES) (Länge) GETSYMINFO "
                                  "(Stuhl.ZES) (Farbe) GETSYMINFO (Tisch.ZES) (Keine) SETSYMMASK")),
              (QStringList{"120", "-"}));
    EXPECT_EQ(texte(), QStringList{QStringLiteral("Datenmaske Keine nicht vorhanden")});
    EXPECT_TRUE(maskennamen().contains(QStringLiteral("Fenster")));
    EXPECT_EQ(maskelesen(QStringLiteral("Fenster"))[1], QStringLiteral("Breite"));
    QString maske;
    EXPECT_EQ(symbolinfowertelesen(QStringLiteral("Stuhl.ZES"), maske)[2], QStringLiteral("120"));
    EXPECT_EQ(maske, QStringLiteral("Fenster"));
}

TEST_F(Symbole, StuecklisteWirdGezaehltUndIstDieNaechsteWahl)
{
    undoschrittanlegen();
    symbol(QStringLiteral("Stuhl.ZES"));
    symbol(QStringLiteral("Stuhl.ZES"));
    symbol(QStringLiteral("Treppe"));
    std::vector<QStringList> tabelle;
    ASSERT_TRUE(stuecklisteerstellen(QStringLiteral("alle symbole"), tabelle));
    ASSERT_EQ(tabelle.size(), 2u);
    EXPECT_EQ(tabelle[0].size(), stuecklistenspaltenanzahl);
    EXPECT_EQ(tabelle[0][0], QStringLiteral("Anzahl"));
    EXPECT_EQ(tabelle[0][1], QStringLiteral("Dateiname"));
    EXPECT_EQ(tabelle[1][0], QStringLiteral("2"));
    EXPECT_EQ(tabelle[1][1], QStringLiteral("Stuhl.ZES"));
    EXPECT_EQ(stuecklistenzustand.stuecklistenwahl, 0);
    // The named groups, the plain one too; it becomes the window's choice.
    ASSERT_TRUE(stuecklisteerstellen(QStringLiteral("ALLE BENANNTEN GRUPPEN"), tabelle));
    ASSERT_EQ(tabelle.size(), 3u);
    EXPECT_EQ(tabelle[0][1], QStringLiteral("Gruppenname"));
    EXPECT_EQ(tabelle[2][1], QStringLiteral("Treppe"));
    EXPECT_EQ(stuecklistenzustand.stuecklistenwahl, 1);
    // No such choice: the table and the choice stay.
    EXPECT_FALSE(stuecklisteerstellen(QStringLiteral("Gibt es nicht"), tabelle));
    EXPECT_EQ(tabelle.size(), 3u);
    EXPECT_EQ(stuecklistenzustand.stuecklistenwahl, 1);

    // SETMASK answers 1 and 0, CREATESYMLIST counts one entry, row 0 is the
    // caption, row 1 the symbol.
    EXPECT_EQ(lauf(QStringLiteral("(Alle Symbole) SETMASK (Fehlt) SETMASK (Alle Symbole) CREATESYMLIST "
                                  "(symbolname) 0 GETLISTINFO (symbolname) 1 GETLISTINFO")),
              (QStringList{"1", "0", "1", "Dateiname", "Stuhl.ZES"}));
    EXPECT_TRUE(texte().isEmpty());
}

TEST_F(Symbole, StuecklisteEinerMaskeMitDenFeldernDerSymbole)
{
    lauf(QStringLiteral("(Länge) (Breite) (Tür) 2 CREATEMASK (Tuer.ZES) (Tür) SETSYMMASK (Tuer.ZES) (Breite) (88,5) "
                        "SETSYMINFO"));
    ASSERT_TRUE(texte().isEmpty());
    undoschrittanlegen();
    symbol(QStringLiteral("Tuer.ZES"));
    symbol(QStringLiteral("Stuhl.ZES")); // no information: not in the mask's list
    symbol(QStringLiteral("Tuer.ZES"));
    std::vector<QStringList> tabelle;
    ASSERT_TRUE(stuecklisteerstellen(QStringLiteral("tür"), tabelle));
    ASSERT_EQ(tabelle.size(), 2u);
    // The captions in the mask's order (the last one pushed first).
    EXPECT_EQ(tabelle[0].mid(0, 5), (QStringList{"Anzahl", "Dateiname", "Breite", "Länge", ""}));
    EXPECT_EQ(tabelle[1].mid(0, 4), (QStringList{"2", "Tuer.ZES", "88,5", ""}));
    EXPECT_EQ(stuecklistenzustand.stuecklistenwahl, 2);
}

} // namespace symbole_test
