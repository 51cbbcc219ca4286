// The run-time dialogs of a macro: a dialog filled and clicked as a user
// would, the close box, the live loop with a string grid and a paint box,
// and the element numbers that must reach nothing.
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimer>
#include <QtTest/QTest>
#include <functional>

#include "macro/makrodialog.h"
#include "macro/makrozeichnung.h"
#include "makrotest.h"

namespace {

QDialog *offenerdialog()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("Makrodialog") && w->isVisible())
            return qobject_cast<QDialog *>(w);
    return nullptr;
}

// Runs 'bedienen' on the dialog once it is shown (the macro waits in it
// meanwhile); a dialog not shown within the time fails the test.
void sobaldsichtbar(std::function<void(QDialog &)> bedienen)
{
    auto *versuche = new int(0);
    auto *takt = new QTimer;
    QObject::connect(takt, &QTimer::timeout, [takt, versuche, bedienen] {
        QDialog *d = offenerdialog();
        if (!d && ++*versuche < 200)
            return;
        takt->stop();
        takt->deleteLater();
        delete versuche;
        if (!d) {
            ADD_FAILURE() << "kein Makrodialog sichtbar";
            makrolauf.abbruch = 1;
            return;
        }
        bedienen(*d);
    });
    takt->start(10);
}

template <class W> W *element(QDialog &d, const char *name)
{
    W *w = d.findChild<W *>(QString::fromLatin1(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
}

const char *const eingabedialog = R"(
(Eingabe) 400 300 BEGINDIALOG
100 10 10 EDIT
(Ja) 10 40 CHECKBOX
(A) (B) (C) (Wahl) 120 90 10 70 3 RADIOGROUP
(x) (y) (z) 100 60 150 10 3 LISTBOX
200 80 150 80 3 3 1 1 0 STRINGGRID
150 170 80 60 PAINTBOX
(OK) 10 260 BUTTON
(Abbrechen) 100 260 BUTTON
ENDDIALOG
)";

} // namespace

TEST_F(Makrotest, DialogGibtDieEingabenInDenErgebnisvariablen)
{
    sobaldsichtbar([](QDialog &d) {
        QTest::keyClicks(element<QLineEdit>(d, "edit1"), QStringLiteral("Wand"));
        QTest::mouseClick(element<QCheckBox>(d, "checkbox1"), Qt::LeftButton);
        auto *gruppe = element<QWidget>(d, "radiogroup1");
        auto *zweiter = gruppe->findChild<QRadioButton *>(QStringLiteral("Eintrag2"));
        QTest::mouseClick(zweiter, Qt::LeftButton, {}, QPoint(8, zweiter->height() / 2));
        auto *liste = element<QListWidget>(d, "listbox1");
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualItemRect(liste->item(2)).center());
        // The first button of the dialog is OK; the second one is pressed.
        const auto knoepfe = d.findChildren<QPushButton *>();
        ASSERT_EQ(knoepfe.size(), 2);
        QTest::mouseClick(element<QPushButton>(d, "button2"), Qt::LeftButton);
    });
    lauf(QString::fromLatin1(eingabedialog));
    EXPECT_TRUE(texte().isEmpty()) << texte().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(variable(QStringLiteral("psbutton")), QStringLiteral("2"));
    EXPECT_EQ(variable(QStringLiteral("psimagebutton")), QStringLiteral("0"));
    EXPECT_EQ(variable(QStringLiteral("psedit1")), QStringLiteral("Wand"));
    EXPECT_EQ(variable(QStringLiteral("pscheck1")), QStringLiteral("-1"));
    EXPECT_EQ(variable(QStringLiteral("psradiogroup1")), QStringLiteral("2"));
    EXPECT_EQ(variable(QStringLiteral("pslistbox1")), QStringLiteral("3"));
    // The dialog is gone with its elements; its tables reach nothing.
    EXPECT_EQ(offenerdialog(), nullptr);
    EXPECT_EQ(makrodialog.dialogoffen, 0);
    EXPECT_EQ(dialogelement(Dialogelement::edit, 1), nullptr);
}

TEST_F(Makrotest, SchliessfeldGibtKnopfNullUndSchreibtKeineWerte)
{
    sobaldsichtbar([](QDialog &d) {
        QTest::keyClicks(element<QLineEdit>(d, "edit1"), QStringLiteral("verworfen"));
        d.close();
    });
    // After the dialog the edit's number is stale: it reaches nothing.
    lauf(QString::fromLatin1(eingabedialog) + QStringLiteral("(edit) 1 (neu) SETVALUE"));
    EXPECT_EQ(variable(QStringLiteral("psbutton")), QStringLiteral("0"));
    EXPECT_EQ(variable(QStringLiteral("psedit1")), QStringLiteral("<keine>"));
    EXPECT_EQ(offenerdialog(), nullptr);
    EXPECT_EQ(letztemeldung(), QStringLiteral("Unbekannter Fehler bei SETVALUE"));
}

TEST_F(Makrotest, LivedialogLiestGitterUndMaltInDenMalkasten)
{
    sobaldsichtbar([](QDialog &d) {
        auto *gitter = element<QTableWidget>(d, "stringgrid1");
        // The cell in the second column and the third row, counted with the
        // headings: SETCELL put a text there before the dialog showed.
        EXPECT_EQ(gitter->item(2, 1)->text(), QStringLiteral("7,5"));
        gitter->setCurrentCell(2, 1);
        gitter->editItem(gitter->item(2, 1));
        auto *feld = gitter->findChild<QLineEdit *>();
        ASSERT_NE(feld, nullptr);
        feld->selectAll();
        QTest::keyClicks(feld, QStringLiteral("Balken"));
        QTest::keyClick(feld, Qt::Key_Return);
        // The circle fills the paint box: its box 20 x 20 plus the margin on
        // 50 pixels (22 / 50 units a pixel), from one unit left of and above
        // the box, so its outline crosses the middle row near both edges and
        // leaves the centre white.
        const QImage bild = element<QLabel>(d, "paintbox1")->pixmap().toImage();
        ASSERT_EQ(bild.size(), QSize(50, 50));
        int links = -1, rechts = -1;
        for (int x = 0; x < bild.width(); ++x)
            if (bild.pixelColor(x, 25) != QColor(Qt::white)) {
                if (links < 0)
                    links = x;
                rechts = x;
            }
        EXPECT_GE(links, 1);
        EXPECT_LE(links, 4);
        EXPECT_GE(rechts, 45);
        EXPECT_LE(rechts, 48);
        EXPECT_EQ(bild.pixelColor(25, 25), QColor(Qt::white));
        QTimer::singleShot(50, &d, [&d] { QTest::mouseClick(element<QPushButton>(d, "button1"), Qt::LeftButton); });
    });
    lauf(QStringLiteral("(Live) 300 200 BEGINDIALOG\n"
                        "200 100 10 10 2 3 1 1 0 STRINGGRID\n"
                        "1 2 3 (7,5) SETCELL\n"
                        "120 40 50 50 PAINTBOX\n"
                        "BEGINPAINT 0 0 10 CIRCLE 1 ENDPAINT\n"
                        "(OK) 10 160 BUTTON\n"
                        "SHOWLIVEDIALOG /zelle 1 2 3 GETCELL DEF ENDLIVEDIALOG\n"));
    EXPECT_TRUE(texte().isEmpty()) << texte().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(variable(QStringLiteral("zelle")), QStringLiteral("Balken"));
    EXPECT_EQ(variable(QStringLiteral("psbutton")), QStringLiteral("1"));
    // The block left the drawing: its undo step was undone.
    EXPECT_TRUE(lebende().empty());
    EXPECT_EQ(makrozeichnung.makrogruppeoffen, 0);
    EXPECT_EQ(makrodialog.livedialogaktiv, 0);
}

TEST_F(Makrotest, DialogelementeOhneElementOderUeberDerGrenze)
{
    struct Fall
    {
        const char *quelle;
        uint8_t fehler;
        const char *meldung;
    };
    const Fall faelle[] = {
        // No dialog: the element commands and the queries are refused.
        {"(x) 1 1 LABEL", 8, "LABEL außerhalb von Dialogdefintionen nicht erlaubt"},
        {"ENDDIALOG", 8, "ENDDIALOG außerhalb von Dialogdefintionen nicht erlaubt"},
        // SETVALUE needs no dialog, but reaches no element without one.
        {"(edit) 1 (x) SETVALUE", 99, "Unbekannter Fehler bei SETVALUE"},
        // The number HELPBUTTON used up addresses nothing.
        {"(T) 100 100 BEGINDIALOG (h.htm) 1 1 HELPBUTTON (b) 1 30 BUTTON (button) 1 (x) SETHINT", 99,
         "Unbekannter Fehler bei SETHINT"},
        // A paint box number beyond the dialog's paint boxes.
        {"(T) 100 100 BEGINDIALOG 1 1 10 10 PAINTBOX 2 PBCLEAR", 99, "Unbekannter Fehler bei PBCLEAR"},
        {"(T) 100 100 BEGINDIALOG BEGINPAINT 0 0 5 CIRCLE 3 ENDPAINT", 99, "Unbekannter Fehler bei ENDPAINT"},
        // A stale number: the element of an earlier dialog is gone.
        // BEGINDIALOG while a dialog is open frees that one first.
        {"(T) 100 100 BEGINDIALOG 10 1 1 EDIT (T) 100 100 BEGINDIALOG", 7,
         "BEGINDIALOG innerhalb von Dialogdefintionen nicht erlaubt"},
        {"(T) 300 300 BEGINDIALOG 80 1 1 (2) 1 10 2 VARNIKEDIT (varnikedit) 1 (x) SETVALUE", 99,
         "Unbekannter Fehler bei SETVALUE"},
        {"(T) 100 100 BEGINDIALOG 2 1 1 GETCELL", 99, "Unbekannter Fehler bei GETCELL"},
        {"(T) 100 100 BEGINDIALOG (edit) (breite) GETVALUE", 99, "Unbekannter Fehler bei GETVALUE"},
        {"(T) 100 100 BEGINDIALOG (a) 1 1 RADIOBUTTON 5 SETDEFAULT", 99, "Unbekannter Fehler bei SETDEFAULT"},
        {"(T) 100 100 BEGINDIALOG 1 1 1 1 BEGINPANEL 1 1 1 1 BEGINPANEL", 34,
         "Verschachtelte Frames oder Panels sind nicht möglich."},
        {"(T) 100 100 BEGINDIALOG ENDFRAME", 32, "Endframe ohne Beginframe."},
        {"(T) 100 100 BEGINDIALOG (x) 1 BEGINDIALOG", 1, "Zuwenig Parameter für BEGINDIALOG"},
        {"(T) 100 100 BEGINDIALOG 12 SETALIAS", 38,
         "Die Zahl 12 ist als Aliasname nicht zulässig. Eventuell wurde ein Alias doppelt verwendet."},
        // The 101st check box is refused instead of written past its table.
        {"(T) 100 100 BEGINDIALOG 101 { (c) 1 1 CHECKBOX }", 43,
         "Der Makrodialog hat bereits so viele Elemente dieser Art, wie er aufnehmen kann: CHECKBOX"},
    };
    for (const Fall &f : faelle) {
        meldungen.reset();
        meldungen = std::make_unique<Meldungsskript>();
        lauf(QString::fromUtf8(f.quelle));
        EXPECT_EQ(makrolauf.fehlernummer, f.fehler) << f.quelle;
        EXPECT_EQ(letztemeldung(), QString::fromUtf8(f.meldung)) << f.quelle;
        // Every run ends with its dialog freed.
        EXPECT_EQ(makrodialog.dialogoffen, 0) << f.quelle;
        EXPECT_EQ(offenerdialog(), nullptr) << f.quelle;
    }
}

TEST_F(Makrotest, OffenerRahmenReichtNichtInDenNaechstenDialog)
{
    // The first dialog ends with its frame open; the label of the second
    // must go into the second dialog, not into the freed frame.
    sobaldsichtbar([](QDialog &d) { d.close(); });
    lauf(QStringLiteral("(Eins) 200 200 BEGINDIALOG (R) 1 1 100 100 BEGINFRAME 1 1 1 1 BEGINPANEL ENDDIALOG "
                        "(Zwei) 200 200 BEGINDIALOG (L) 5 5 LABEL (rest) SETALIAS "
                        "(label) rest (Neu) SETVALUE (label) rest GETVALUE"));
    EXPECT_TRUE(texte().isEmpty()) << texte().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(variable(QStringLiteral("rest")), QStringLiteral("1"));
    EXPECT_EQ(makrodialog.imrahmen, 0);
    EXPECT_EQ(makrodialog.impanel, 0);
}

TEST_F(Makrotest, ElementwerteSetzenUndLesen)
{
    struct Fall
    {
        const char *quelle;
        const char *oben; // the top of the stack afterwards
    };
    const Fall faelle[] = {
        {"(A) (B) (C) 80 1 1 3 COMBOBOX (COMBOBOX) 1 2 SETVALUE (combobox) 1 GETVALUE", "2"},
        {"(A) (B) (C) 80 1 1 3 COMBOBOX 2 SETDEFAULT (combobox) 1 GETVALUE", "2"},
        {"(A) (B) 80 1 1 2 COMBOBOX (combobox) 1 0 SETVALUE (combobox) 1 GETVALUE", "0"},
        {"(a) 1 1 RADIOBUTTON (b) 1 20 RADIOBUTTON 2 SETDEFAULT (radiobutton) 1 GETVALUE", "0"},
        {"80 1 1 (2.5) 0 10 2 VARNIKEDIT (varnikedit) 1 GETVALUE", "2,5"},
        {"80 1 1 (12,5) 1 10 2 VARNIKEDIT (varnikedit) 1 GETVALUE", "10"},
        {"80 1 1 5 0 10 SPINEDIT (spinedit) 1 (7,5) SETVALUE (spinedit) 1 GETVALUE", "7,5"},
        {"80 1 1 EDIT (edit) 1 (Text) SETVALUE (edit) 1 ISCHANGED", "0"},
        {"(frei) 1 1 LABEL (knopf) 1 GETVALUE", ""},
        {"100 50 1 1 2 2 1 1 0 STRINGGRID 1 0 5 GRIDDIM 1 1 5 (u) SETCELL 1 1 5 GETCELL", "u"},
        {"100 50 1 1 2 2 1 1 0 STRINGGRID 1 1 1 (k) SETCELL 1 GRIDCLEAR 1 1 1 GETCELL", ""},
    };
    for (const Fall &f : faelle) {
        meldungen.reset();
        meldungen = std::make_unique<Meldungsskript>();
        makrolauf.stapel.clear();
        const QStringList s =
            lauf(QStringLiteral("(T) 300 300 BEGINDIALOG ") + QString::fromUtf8(f.quelle));
        ASSERT_FALSE(s.isEmpty()) << f.quelle;
        EXPECT_EQ(s.back(), QString::fromUtf8(f.oben)) << f.quelle;
    }
}

TEST_F(Makrotest, PictureSetztDieBilddateiOderMeldetSie)
{
    QTemporaryDir ordner;
    const QString bild = ordner.path() + QStringLiteral("/bild.png");
    QImage(4, 4, QImage::Format_RGB32).save(bild);
    lauf(QStringLiteral("(") + bild + QStringLiteral(") 10 20 30 40 egal PICTURE"));
    EXPECT_TRUE(texte().isEmpty());
    // The top-left corner at (10, 20) in user coordinates (y upwards), 30 x 40.
    ASSERT_EQ(lebende().size(), 1u);
    const int32_t eintrag = lebende().front();
    EXPECT_EQ(speicher.objekttyp[eintrag], 16);
    EXPECT_EQ(Zeichnungsbau::koordinaten(eintrag), (std::vector<double>{10, -20, 40, -20, 10, 20}));
    global.programmpfad = ordner.path() + QLatin1Char('/');
    lauf(QStringLiteral("(fehlt.png) 0 0 1 1 0 PICTURE"));
    EXPECT_EQ(letztemeldung(), QStringLiteral("Es fehlt folgende Datei: ") + global.programmpfad +
                                   QStringLiteral("fehlt.png"));
}
