#include <QComboBox>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QTest>
#include <gtest/gtest.h>

#include "kernel/speicher/global.h"
#include "macro/makrointerpreter.h"
#include "platform/meldung.h"
#include "render/linienstilbilder.h"
#include "shell/fenster/fenster.h"
#include "shell/startumgebung.h"
#include "shell/werkzeuge/werkzeugknoepfe.h"
#include "styles/linienstile.h"

namespace linienstilwahl_test {

class Linienstilwahl : public Gemeinsamesfenster
{
protected:
    QComboBox *box(const char *name)
    {
        auto *b = fenster->findChild<QComboBox *>(QString::fromLatin1(name));
        EXPECT_NE(b, nullptr) << name;
        return b;
    }
    static QImage bild(const QComboBox *b, int i)
    {
        return b->itemIcon(i).pixmap(QSize(linienbildbreite, linienbildhoehe)).toImage().convertToFormat(
            QImage::Format_RGB32);
    }
    // Columns of the picture with at least one pixel that is not white.
    static int bedecktespalten(const QImage &b)
    {
        int n = 0;
        for (int x = 0; x < b.width(); ++x)
            for (int y = 0; y < b.height(); ++y)
                if (b.pixel(x, y) != qRgb(255, 255, 255)) {
                    ++n;
                    break;
                }
        return n;
    }
};

// After the start the line panel's box holds the 40 style pictures with
// style 1 chosen, and every other style box holds the same pictures.
TEST_F(Linienstilwahl, ListenNachDemStart)
{
    QComboBox *stil = box("ComboBox6");
    ASSERT_EQ(stil->count(), linienstilwahlanzahl);
    EXPECT_EQ(stil->currentIndex(), 0);
    EXPECT_EQ(global.linienstil, 1);
    EXPECT_EQ(stil->iconSize(), QSize(linienbildbreite, linienbildhoehe));
    for (int i : {0, 1, 30, 31, 39})
        EXPECT_EQ(bild(stil, i), linienstilbildzeichnen(listenpositionzulinienstil(i))) << i;
    for (const char *name : {"ComboBox11", "ComboBox13", "ComboBox20"}) {
        SCOPED_TRACE(name);
        QComboBox *kopie = box(name);
        ASSERT_EQ(kopie->count(), stil->count());
        EXPECT_EQ(kopie->currentIndex(), stil->currentIndex());
        for (int i : {0, 12, 39})
            EXPECT_EQ(bild(kopie, i), bild(stil, i)) << i;
    }
}

// The pictures show the style: a solid line covers the full width, a dash
// pattern leaves gaps, a complex pattern differs from both; drawing them
// leaves the canvas's zoom alone.
TEST_F(Linienstilwahl, BilderZeigenDenStil)
{
    global.zoomfaktor = 3.5;
    const QImage durchgehend = linienstilbildzeichnen(1);
    const QImage gestrichelt = linienstilbildzeichnen(2);
    const QImage einfach = linienstilbildzeichnen(71);
    EXPECT_EQ(global.zoomfaktor, 3.5);
    ASSERT_EQ(durchgehend.size(), QSize(linienbildbreite, linienbildhoehe));
    EXPECT_EQ(bedecktespalten(durchgehend), linienbildbreite);
    const int strichspalten = bedecktespalten(gestrichelt);
    EXPECT_GT(strichspalten, 0);
    EXPECT_LT(strichspalten, linienbildbreite);
    EXPECT_NE(durchgehend, gestrichelt);
    EXPECT_GT(bedecktespalten(einfach), 0);
    EXPECT_NE(bild(box("ComboBox6"), 0), bild(box("ComboBox6"), 1));
}

// "Aktueller Linienstil" makes the picked item the current style by the
// position rule, from the keyboard and from the list.
TEST_F(Linienstilwahl, AktuellerLinienstilFolgtDerWahl)
{
    QComboBox *stil = box("ComboBox6");
    ASSERT_EQ(stil->count(), linienstilwahlanzahl);
    stil->setFocus();
    QTest::keyClick(stil, Qt::Key_Down);
    EXPECT_EQ(stil->currentIndex(), 1);
    EXPECT_EQ(global.linienstil, 2);
    struct Fall
    {
        int index;
        int16_t stil;
    };
    for (const Fall &f : {Fall{0, 1}, Fall{30, 31}, Fall{31, 71}, Fall{39, 79}}) {
        stil->setCurrentIndex(f.index);
        Q_EMIT stil->activated(f.index);
        EXPECT_EQ(global.linienstil, f.stil) << f.index;
    }
    // No item chosen keeps the current style.
    Q_EMIT stil->activated(-1);
    EXPECT_EQ(global.linienstil, 79);
}

// A macro's SETDASH changes the current style, and the four "Aktueller
// Linienstil" boxes show it, as SETPEN's pen boxes do; a style without an
// entry leaves them without a choice, a style that is none changes nothing.
TEST_F(Linienstilwahl, MakrostilErscheintInDenVierBoxen)
{
    Meldungsskript meldungen;
    const char *const boxen[] = {"ComboBox6", "ComboBox7", "ComboBox11", "ComboBox20"};
    const auto positionen = [&] {
        std::vector<int> p;
        for (const char *name : boxen)
            p.push_back(box(name)->currentIndex());
        return p;
    };
    struct Fall
    {
        const char *quelle;
        int16_t stil;
        int position;
    };
    const Fall voll[] = {
        {"5 SETDASH", 5, 4},   {"75 SETDASH", 75, 35}, {"31 SETDASH", 31, 30},
        {"40 SETDASH", 31, 30}, // no style: nothing changes
        {"55 SETDASH", 55, -1}, // an auxiliary line: no entry of its own
        {"100 SETDASH", 100, -1}, // beyond the 40 entries
    };
    for (const Fall &f : voll) {
        SCOPED_TRACE(f.quelle);
        ASSERT_TRUE(makroausfuehren(QString::fromLatin1(f.quelle)));
        EXPECT_EQ(global.linienstil, f.stil);
        EXPECT_EQ(positionen(), std::vector<int>(4, f.position));
    }
    // With the offered styles of the line-style dialog the entry of the style.
    linienstile.angebotenelinienstile = {1, 75, 5};
    for (const char *name : boxen) {
        box(name)->clear();
        for (int i = 0; i < 3; ++i)
            box(name)->addItem(QString());
    }
    const Fall angeboten[] = {{"5 SETDASH", 5, 2}, {"75 SETDASH", 75, 1}, {"7 SETDASH", 7, -1}};
    for (const Fall &f : angeboten) {
        SCOPED_TRACE(f.quelle);
        ASSERT_TRUE(makroausfuehren(QString::fromLatin1(f.quelle)));
        EXPECT_EQ(global.linienstil, f.stil);
        EXPECT_EQ(positionen(), std::vector<int>(4, f.position));
    }
    EXPECT_TRUE(meldungen.texte().isEmpty());
    linienstile.angebotenelinienstile.clear();
    linienstillistefuellen();
}

} // namespace linienstilwahl_test
