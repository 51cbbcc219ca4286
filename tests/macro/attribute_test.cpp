// Pens, colours, styles, texts, groups, layers and sheets as a macro sets
// them.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "files/pfadeinstellungen.h"
#include "kernel/bemassung/bemassung.h"
#include "kernel/speicher/ansichtstabelle.h"
#include "kernel/speicher/geometriezugriff.h"
#include "macro/makrotest.h"
#include "macro/makrozeichnung.h"
#include "render/bildaufbau.h"

namespace attribute_test {

using Z = Zeichnungsbau;

// Each row runs one colour command and compares the packed colour it leaves in global.farbe.
TEST_F(Makrotest, FarbmodelleSetzenBeideAktuellenFarben)
{
    const struct
    {
        const char *quelle;
        // Red sits in the low byte, green in the middle and blue in the high byte, so 255 0 0
        // RGBCOLOR gives 0x0000FF. For 120 40 100 HLSCOLOR, lightness 0.4 at full saturation gives
        // a strongest channel of 0.8 * 255 = 204 = 0xCC and a weakest of 0.
        uint32_t farbe;
    } faelle[] = {
        {"255 0 0 RGBCOLOR", 0x0000FF},
        {"256 0 0 RGBCOLOR", 0x000000}, // the low byte of 256 is 0
        {"0 0 0 CMYCOLOR", 0xFFFFFF},
        {"0 40 0 HLSCOLOR", 0x666666},  // grey 102
        {"120 40 100 HLSCOLOR", 0x0000CC},
        {"0 40 100 HLSCOLOR", 0xCC0000}, // hue 0 is blue
        {"240 40 100 HLSCOLOR", 0x00CC00},
        {"100 SETGRAY", 0x000000},
        {"0 SETGRAY", 0xFFFFFF},
    };
    for (const auto &f : faelle) {
        lauf(QString::fromLatin1(f.quelle));
        EXPECT_EQ(global.farbe, f.farbe) << f.quelle;
        // The run gives the second colour back at its end.
        EXPECT_EQ(global.zweitfarbe, 0u) << f.quelle;
    }
    EXPECT_TRUE(texte().isEmpty());
    // The count runs over the whole test, so nine is one call for each row; more calls are
    // allowed.
    EXPECT_GE(protokoll.anzahl("farbfelderzeigen"), 9);
    lauf(QStringLiteral("a 0 0 RGBCOLOR"));
    EXPECT_EQ(letztemeldung(), QStringLiteral("Ungültiger Parameter bei RGBCOLOR"));
}

TEST_F(Makrotest, StifteUndLinienstile)
{
    // 25 ends as pen 1, while 0 is accepted as a pen number.
    lauf(QStringLiteral("25 SETPEN"));
    EXPECT_EQ(global.stift, 1);
    lauf(QStringLiteral("0 SETPEN"));
    EXPECT_EQ(global.stift, 0);
    EXPECT_GE(protokoll.anzahl("stiftlisteauswaehlen"), 1);
    // 40 goes to the macro's own style field and global.linienstil is expected at 1; 55 below
    // reaches global.linienstil itself.
    lauf(QStringLiteral("40 SETDASH"));
    EXPECT_EQ(makrozeichnung.makrolinienstil, 40);
    EXPECT_EQ(global.linienstil, 1);
    // The window's style boxes follow a style that changed, as the pen boxes do.
    EXPECT_EQ(protokoll.anzahl("linienstillisteauswaehlen"), 0);
    lauf(QStringLiteral("55 SETDASH"));
    EXPECT_EQ(global.linienstil, 55);
    EXPECT_EQ(protokoll.anzahl("linienstillisteauswaehlen"), 1);
    global.stiftbreiten[1] = 0.13;
    global.stiftbreiten[2] = 0.35;
    global.stiftbreiten[3] = 0.5;
    // The result lists the stack from the bottom up. 0,35 is written with a decimal comma and
    // matches entry 2, and a width of 0 gives 0.
    EXPECT_EQ(lauf(QStringLiteral("0,35 FINDPEN 0 FINDPEN")).join('|'), QStringLiteral("2|0"));
    // The failed search still pushes 0, so a macro that goes on finds a value on the stack. The 2
    // and 0 of the run before are not in the result.
    EXPECT_EQ(lauf(QStringLiteral("x FINDPEN")).join('|'), QStringLiteral("0"));
    EXPECT_EQ(letztemeldung(), QStringLiteral("Ungültiger Parameter bei FINDPEN"));
}

TEST_F(Makrotest, EinLeererTextIstKeineGanzeZahl)
{
    // An empty text reads as 0 where a number is expected, but it is no
    // integer: the command fails or takes its fallback.
    global.stift = 3;
    lauf(QStringLiteral("() SETPEN"));
    EXPECT_EQ(global.stift, 1); // the command's fallback, not pen 0
    EXPECT_EQ(letztemeldung(), QStringLiteral("Ungültiger Parameter bei SETPEN"));
    // The empty text stands as the repeat count of the block, whose body must not run.
    EXPECT_FALSE(lauf(QStringLiteral("() { 5 }")).contains(QStringLiteral("5")));
    // With an empty length LEFTSTR hands back the whole text instead of cutting it to nothing.
    EXPECT_EQ(lauf(QStringLiteral("(abc) () LEFTSTR")), QStringList{QStringLiteral("abc")});
    EXPECT_EQ(lauf(QStringLiteral("() 1 ADD")), QStringList{QStringLiteral("1")});
}

TEST_F(Makrotest, SchriftUndZweifarbigkeit)
{
    // An angle of 400 ends as 0 and a size of 0,001 as 3.5, both without a message. Switching
    // two-colour mode off takes just the 0, with no colour before it.
    lauf(QStringLiteral("400 TEXTROTATE 0,001 SCALEFONT (Courier) SETFONT 0 SETMULTICOLOR"));
    EXPECT_EQ(makrozeichnung.makrotextwinkel, 0.0f);
    EXPECT_EQ(makrozeichnung.makrotextgroesse, 3.5f);
    EXPECT_EQ(makrozeichnung.makrotextschrift, QStringLiteral("Courier"));
    EXPECT_EQ(makrozeichnung.makromehrfarbig, 0);
    EXPECT_TRUE(texte().isEmpty());
    // Switching the mode on takes three colour values below the 1, and here there are only two.
    lauf(QStringLiteral("1 2 1 SETMULTICOLOR"));
    EXPECT_EQ(letztemeldung(), QStringLiteral("Zuwenig Parameter für SETMULTICOLOR"));
    // The green value 128 is 0x80 in the middle byte, hence 0x8000. The line is drawn after the
    // switch and carries the flag in its own record.
    lauf(QStringLiteral("0 128 0 1 SETMULTICOLOR 0 0 MOVETO 5 5 LINETO"));
    EXPECT_EQ(makrozeichnung.makrozweitfarbe, 0x8000u);
    EXPECT_EQ(recordansehen<tliniendaten>(1)->zweifarbig, 1);
}

TEST_F(Makrotest, TexteAmAktuellenPunkt)
{
    lauf(QStringLiteral("10 20 MOVETO (Hallo) SHOW 1 SETTEXTSTYLE (Welt!) SHOW"));
    ASSERT_EQ(lebende().size(), 2u);
    const Tfliestextdaten &a = *recordansehen<Tfliestextdaten>(1);
    EXPECT_EQ(a.zeilen[1], QStringLiteral("Hallo"));
    // The format text holds one style digit for each character: five characters in style 0 give
    // 00000, and Welt! in style 1 gives 11111.
    EXPECT_EQ(a.formate[1], QStringLiteral("00000"));
    EXPECT_EQ(a.x, 10.0);
    // Macro coordinates count y upwards and the record stores it negated, so 20 becomes -20.
    EXPECT_EQ(a.y, -20.0);
    EXPECT_EQ(a.hoehe, 3.5f);
    EXPECT_EQ(recordansehen<Tfliestextdaten>(2)->formate[1], QStringLiteral("11111"));

    // The number on top is the line count. The texts below it keep the order in which they were
    // pushed, and lines are counted from 1.
    lauf(QStringLiteral("a bb ccc 3 SHOWBLOCK"));
    const Tfliestextdaten &b = *recordansehen<Tfliestextdaten>(3);
    EXPECT_EQ(b.zeilenanzahl, 3);
    EXPECT_EQ(b.zeilen[1], QStringLiteral("a"));
    EXPECT_EQ(b.zeilen[3], QStringLiteral("ccc"));

    lauf(QStringLiteral("a bb ccc 4 SHOWBLOCK"));
    EXPECT_EQ(letztemeldung(), QStringLiteral("Zuwenig Parameter für SHOWBLOCK"));
    // There are no texts on the stack here either, yet the message is about the value: 300 is
    // refused before the texts are counted.
    lauf(QStringLiteral("300 SHOWBLOCK"));
    EXPECT_EQ(letztemeldung(), QStringLiteral("Ungültiger Parameter bei SHOWBLOCK"));
    lauf(QStringLiteral("128 SETTEXTSTYLE -1 SETTEXTSTYLE"));
    EXPECT_EQ(makrozeichnung.makrotextstil, 0);
    // The fraction is cut off, not rounded: 5.9 gives 5.
    lauf(QStringLiteral("5.9 SETTEXTSTYLE"));
    EXPECT_EQ(makrozeichnung.makrotextstil, 5);
    // The two refused SHOWBLOCK calls left no record behind.
    EXPECT_EQ(lebende().size(), 3u);
}

TEST_F(Makrotest, GruppeSammeltDieObjekteDesMakros)
{
    lauf(QStringLiteral("(Fenster) BEGINGROUP a SHOW b SHOW c SHOW ENDGROUP"));
    const std::vector<int32_t> l = lebende();
    // Three texts give five records, because the group adds two of its own. The first is the group
    // head, type 8, which holds the name.
    ASSERT_EQ(l.size(), 5u);
    EXPECT_EQ(speicher.objekttyp[l.front()], 8);
    EXPECT_EQ(recordansehen<tgruppendaten>(l.front())->name, QStringLiteral("Fenster"));
    for (int32_t p : l)
        EXPECT_EQ(speicher.objektmarkiert[p], 0) << p;
    lauf(QStringLiteral("ENDGROUP"));
    EXPECT_EQ(letztemeldung(), QStringLiteral("ENDGROUP ohne GROUP"));
}

TEST_F(Makrotest, MalblockOhneMalkastenBleibtNichtUnsichtbar)
{
    // ENDPAINT with a paint box number needs a dialog; its error used to
    // leave the objects invisible and the group open.
    lauf(QStringLiteral("BEGINPAINT 0 0 MOVETO 5 5 LINETO 1 ENDPAINT"));
    EXPECT_EQ(letztemeldung(), QStringLiteral("ENDPAINT außerhalb von Dialogdefintionen nicht erlaubt"));
    EXPECT_EQ(bildaufbau.objektzeichnenaus, 0);
    EXPECT_EQ(makrozeichnung.makrogruppeoffen, 0);
    EXPECT_GE(protokoll.anzahl("figurzeichnen"), 1);
    lauf(QStringLiteral("BEGINPAINT ENDPAINT"));
    EXPECT_EQ(bildaufbau.objektzeichnenaus, 0);
    EXPECT_EQ(makrozeichnung.makrogruppeoffen, 0);

    // A block the macro leaves open, or an error inside it, is closed at
    // the end of the run: the objects do not stay invisible.
    for (const char *quelle : {"BEGINPAINT 0 0 MOVETO 5 5 LINETO", "BEGINPAINT 0 0 MOVETO ADD 0 ENDPAINT"}) {
        // The call count adds up over the test, so each run is measured against the count just
        // before it.
        const int vorher = protokoll.anzahl("figurzeichnen");
        // In the second source MOVETO has used up both numbers, so ADD fails on an empty stack
        // before ENDPAINT is reached.
        lauf(QString::fromLatin1(quelle));
        EXPECT_EQ(bildaufbau.objektzeichnenaus, 0) << quelle;
        EXPECT_EQ(makrozeichnung.malanfang, 0) << quelle;
        EXPECT_GT(protokoll.anzahl("figurzeichnen"), vorher) << quelle;
    }

    // ENDPAINT 0 shows the block in the drawing and keeps collecting up to
    // the end of the run, which leaves nothing open.
    lauf(QStringLiteral("BEGINPAINT 0 0 MOVETO 5 5 LINETO 0 ENDPAINT 7 7 LINETO"));
    EXPECT_EQ(bildaufbau.objektzeichnenaus, 0);
    EXPECT_EQ(makrozeichnung.makrogruppeoffen, 0);
    const std::vector<int32_t> l = lebende();
    EXPECT_EQ(speicher.objektmarkiert[l.back()], 1);
}

TEST_F(Makrotest, EbenenAnlegenOderAktivieren)
{
    // The scale 0 of layer 1 is the mark checked further down: it must survive a CREATELAYER that
    // names 20.
    global.planteilmassstab[1] = 0;
    global.massstab = 1;
    lauf(QStringLiteral("(Dach) 50 CREATELAYER"));
    EXPECT_EQ(global.aktiverplanteil, 2);
    EXPECT_EQ(global.planteilnamen[2], QStringLiteral("Dach"));
    EXPECT_EQ(global.planteilmassstab[2], 50.0);
    // A new layer comes with its first sublayer already named and active.
    EXPECT_EQ(global.folienamen[folienindex(2, 1)], QStringLiteral("Unterebene 1"));
    EXPECT_EQ(global.aktivefolie, 1);
    EXPECT_EQ(variable(QStringLiteral("maßstab")), QStringLiteral("50"));
    // An existing layer is activated, its scale stays.
    lauf(QStringLiteral("(Ebene 1) 20 CREATELAYER"));
    EXPECT_EQ(global.aktiverplanteil, 1);
    EXPECT_EQ(global.planteilmassstab[1], 0.0);
    EXPECT_EQ(protokoll.anzahl("schutzstatussetzen"), 1);
    // An empty name is replaced by one built from the slot number, here 3.
    lauf(QStringLiteral("() 0 CREATELAYER"));
    EXPECT_EQ(global.planteilnamen[3], QStringLiteral("Ebene 3"));
    // Naming all 250 layers leaves no free slot, so the next new name has to be refused.
    for (int k = 1; k <= 250; ++k)
        global.planteilnamen[k] = QStringLiteral("E%1").arg(k);
    lauf(QStringLiteral("(Neu) 1 CREATELAYER"));
    EXPECT_EQ(letztemeldung(), QStringLiteral("Die maximale Anzahl von Ebenen ist bereits erreicht, eine neue Ebene "
                                              "kann nicht angelegt werden."));

    // CREATESUBLAYER works on the active layer. The empty name takes slot 3 and its number, and
    // the existing Unterebene 1 is activated instead of being created again.
    global.aktiverplanteil = 1;
    lauf(QStringLiteral("(Möbel) CREATESUBLAYER () CREATESUBLAYER (Unterebene 1) CREATESUBLAYER"));
    EXPECT_EQ(global.folienamen[folienindex(1, 2)], QStringLiteral("Möbel"));
    EXPECT_EQ(global.folienamen[folienindex(1, 3)], QStringLiteral("Unterebene 3"));
    EXPECT_EQ(global.aktivefolie, 1);

    // 3 is out of range and leaves the 2 set before it, which GETLAYERVISIBLE then pushes.
    lauf(QStringLiteral("2 SETLAYERVISIBLE 3 SETLAYERVISIBLE GETLAYERVISIBLE 1 SETSUBLAYERVISIBLE GETSUBLAYERVISIBLE"));
    EXPECT_EQ(stapel(), (QStringList{"2", "1"}));
    EXPECT_EQ(protokoll.letzte("planteilmodusknopfsetzen"), 2);
    lauf(QStringLiteral("yard 0 0 SETLAYERUNIT"));
    EXPECT_EQ(global.planteileinheit[1], 6);
    lauf(QStringLiteral("feet 2 1 SETLAYERUNIT"));
    EXPECT_EQ(global.planteileinheit[1], 167);
}

TEST_F(Makrotest, BlaetterAnlegenUndGroesseSetzen)
{
    global.zeichnungsbreite = 841;
    global.zeichnungshoehe = 594;
    EXPECT_EQ(lauf(QStringLiteral("420 297 0 SETPAGESIZE")).join('|'), QStringLiteral("420|297|0"));
    // The sheet origin is half the size in whole numbers: 420 / 2 = 210, and 297 / 2 = 148.5
    // becomes 148.
    EXPECT_EQ(global.blattx, 210);
    EXPECT_EQ(global.blatty, 148);

    const int32_t linie = Z::gestempelt(Z::linie({0, 0}, {10, 0}));
    ansichtstabelle.ansichtsnamen[1] = QStringLiteral("Ansicht");
    ansichtstabelle.ansichten[1].ursprungx = 100;
    lauf(QStringLiteral("() 0 0 NEWPAGE"));
    EXPECT_EQ(global.blattanzahl, 2);
    EXPECT_EQ(global.blattnamen[2], QStringLiteral("Blatt 2"));
    EXPECT_EQ(Z::strecke(linie), (Strecke{{0, 0}, {10, 0}}));
    // The new sheet's offset is taken off everything already there. With 30, the line's x goes
    // from 0 and 10 to -30 and -20, the view origin from 100 to 70 and the first sheet from 210 to
    // 180.
    lauf(QStringLiteral("(Schnitt) 30 0 NEWPAGE"));
    EXPECT_EQ(global.aktuellesblatt, 3);
    EXPECT_EQ(Z::strecke(linie), (Strecke{{-30, 0}, {-20, 0}}));
    EXPECT_EQ(ansichtstabelle.ansichten[1].ursprungx, 70);
    EXPECT_EQ(global.blatttabelle[1].x, 180);

    // With every sheet in use NEWPAGE is refused and nothing moves.
    global.blattanzahl = 64;
    lauf(QStringLiteral("() 100 100 NEWPAGE"));
    EXPECT_EQ(letztemeldung(), QStringLiteral("Die maximale Anzahl von Blättern ist bereits erreicht, ein neues "
                                              "Blatt kann nicht angelegt werden."));
    EXPECT_EQ(Z::strecke(linie), (Strecke{{-30, 0}, {-20, 0}}));
    EXPECT_EQ(global.blattanzahl, 64);

    // Back to the three sheets that were really created, so that SETPAGE can look one up by name
    // and then by number.
    global.blattanzahl = 3;
    lauf(QStringLiteral("(Schnitt) SETPAGE"));
    EXPECT_EQ(global.aktuellesblatt, 3);
    lauf(QStringLiteral("1 SETPAGE"));
    EXPECT_EQ(global.aktuellesblatt, 1);
    EXPECT_GE(protokoll.anzahl("vollbild"), 2);
}

TEST_F(Makrotest, UndoUndNeuerUndoschritt)
{
    const int8_t vorher = speicher.undoschritt;
    lauf(QStringLiteral("NEWUNDO UNDO"));
    // UNDO is only recorded here and takes no step back, so the counter keeps the increase from
    // NEWUNDO.
    EXPECT_EQ(speicher.undoschritt, vorher + 1);
    EXPECT_EQ(protokoll.anzahl("schrittzurueck"), 1);
}

TEST_F(Makrotest, MassprofilWirdGesuchtUndAngewendet)
{
    QTemporaryDir ordner;
    makroverzeichnis.makropfad = ordner.path() + QLatin1Char('/');
    ASSERT_TRUE(QDir(ordner.path()).mkpath(QStringLiteral("profile")));
    QFile datei(ordner.filePath(QStringLiteral("profile/Standard.zeb")));
    // An empty file is enough, since only the search and the path handed on are checked.
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.close();
    protokoll.profilangewendet = true;
    lauf(QStringLiteral("(standard) SETMASPROFILE"));
    // The macro writes the name in lower case and without its ending; the path handed on must have
    // the spelling of the file on disk.
    EXPECT_EQ(protokoll.texte("massprofilanwenden"), QStringList{datei.fileName()});
    EXPECT_TRUE(texte().isEmpty());
    lauf(QStringLiteral("(Keins) SETMASPROFILE"));
    EXPECT_EQ(letztemeldung(), QStringLiteral("Das Bemaßungsprofil Keins.ZEB konnte nicht gefunden werden."));
    lauf(QStringLiteral("1 SETMASPOS"));
    EXPECT_EQ(massvorgaben.masstextlage, 1);
    // 3 is not accepted and the 1 set before stays.
    lauf(QStringLiteral("3 SETMASPOS"));
    EXPECT_EQ(massvorgaben.masstextlage, 1);
}

} // namespace attribute_test
