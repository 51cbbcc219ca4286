// The group information dialog on a small drawing: what it shows (box,
// name, walls, load areas with their summed area), and what OK does (rename,
// scale, move, each in one undo step, nothing without a change); then on the
// real main window: picked with tool 120 or through the context menu, the
// delete button, and the symbol information of a symbol group.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QMenu>
#include <QTest>
#include <QToolButton>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include "gemeinsam/zeichnungsbau.h"
#include "kernel/auswahl/auswahl.h"
#include "kernel/speicher/geometriezugriff.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/undo.h"
#include "platform/steuerelemente/fspinedit.h"
#include "platform/formlauf.h"
#include "platform/hilfe.h"
#include "platform/inidatei.h"
#include "shell/dateien/neuezeichnung.h"
#include "shell/fenster/fenster.h"
#include "shell/objektinfo/bildinfo.h"
#include "shell/objektinfo/gruppeninfo.h"
#include "shell/objektinfo/symbolinfo.h"
#include "shell/ansicht/zeichenflaeche.h"
#include "startumgebung.h"

namespace gruppeninfo_test {

// Builds small drawings entry by entry and checks what the group information dialog reads from
// them and writes back. In the first fixture a group is built, its entries are marked, the dialog
// gets the group's start index and reads the group, and typed input reaches it through direct
// calls of its handlers. The second fixture goes through the main window instead: a click or menu
// entry opens the dialog, and a form script registered beforehand answers it. Both work on the
// shared state in speicher and global, so the units have to be set before a group is opened. Undo
// step counts taken before and after show whether a change cost one step or none.
class Gruppeninfo : public Zeichnungstest
{
protected:
    void SetUp() override
    {
        Zeichnungstest::SetUp();
        // With millimetres, factor 1 and scale 1 a drawing length and the number in a field agree,
        // so the tests can compare against plain literals.
        global.einheit = 1;
        global.einheitenfaktor = 1.0;
        global.einheitenname = QStringLiteral("mm");
        global.massstab = 1.0;
    }

    // A group of one line from (x1, y1) to (x2, y2); returns the group start.
    static int32_t liniengruppe(const QString &name, Punkt a, Punkt b)
    {
        // The returned index is that of the start entry. The line follows directly behind it,
        // which is why the tests read it at g + 1.
        const int32_t anfang = Zeichnungsbau::gruppenanfang(name);
        Zeichnungsbau::linie(a, b);
        Zeichnungsbau::gruppenende();
        return anfang;
    }
    // Selects the group's entries, as the information pick does.
    static void gruppewaehlen(int32_t anfang)
    {
        // The depth finds the end that belongs to this start even with groups inside. For the
        // entry types 8, line, 8, 9, 9 it runs 1, 1, 2, 1, 0 and stops at the last 9. The index
        // passed in must be a start of type 8; otherwise the first 9 takes the depth to -1 and the
        // loop runs past the group.
        int32_t tiefe = 0;
        for (int32_t i = anfang; i <= speicher.objektanzahl; ++i) {
            // Marking comes before the type check, so the closing entry is marked too before the
            // loop breaks.
            auswahlsetzen(i, 1);
            const uint8_t typ = objekttyplesen(i);
            if (typ == 8)
                ++tiefe;
            else if (typ == 9 && --tiefe == 0)
                break;
        }
        speicher.auswahlvorhanden = 1;
    }
    // The dialog filled and shown for the group, as the opener does it.
    std::unique_ptr<TGruppeninformation> oeffnen(int32_t anfang)
    {
        gruppewaehlen(anfang);
        auto d = std::make_unique<TGruppeninformation>();
        // gruppelesen takes no argument and learns the group from eintrag, so this has to be set
        // first.
        d->eintrag = anfang;
        d->gruppelesen();
        d->show();
        return d;
    }
    // Plays a user's visit to a field by calling the enter and exit handlers by hand around the
    // new text. It knows four fields: whatever is not width, height or x1 is treated as y1.
    // Position fields get no enter call.
    static void eintippen(TGruppeninformation &d, TFSpinEdit *feld, const char *text)
    {
        if (feld == d.breite)
            d.breiteEnter();
        else if (feld == d.hoehe)
            d.hoeheEnter();
        feld->setText(QString::fromLatin1(text));
        if (feld == d.breite)
            d.breiteExit();
        else if (feld == d.hoehe)
            d.hoeheExit();
        else if (feld == d.x1)
            d.x1Exit();
        else
            d.y1Exit();
    }
    static QString name(int32_t anfang)
    {
        QString n;
        gruppennamelesen(anfang, n);
        return n;
    }
};

TEST_F(Gruppeninfo, ZeigtBoxUndNamen)
{
    // The line from (10, 20) to (14, 22) gives a box 4 wide and 2 high, hence the ratio 4 / 2 = 2
    // checked below.
    const int32_t g = liniengruppe(QStringLiteral("Tisch.ZES"), {10, 20}, {14, 22});
    auto d = oeffnen(g);
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Gruppeninformation"));
    EXPECT_EQ(d->Name->text(), QStringLiteral("Tisch.ZES"));
    EXPECT_TRUE(d->Name->isEnabled());
    EXPECT_FALSE(d->Button1->isHidden());
    EXPECT_TRUE(d->Button1->isEnabled());
    EXPECT_TRUE(d->Label10->isHidden());
    EXPECT_EQ(d->x1->Value(), 10.0f);
    EXPECT_EQ(d->y1->Value(), -20.0f); // user coordinates: y upward
    EXPECT_EQ(d->breite->Value(), 4.0f);
    EXPECT_EQ(d->hoehe->Value(), 2.0f);
    EXPECT_DOUBLE_EQ(bildinfozustand.seitenverhaeltnis, 2.0);
    EXPECT_EQ(d->einheitbreite->text(), QStringLiteral("mm"));
    EXPECT_TRUE(d->CheckBox1->isChecked());
    EXPECT_TRUE(d->CheckBox1->isEnabled());
    // Filling the fields must not look like user input. Setting the name afterwards raises this
    // flag at once, so both flags have to be 0 when the dialog has finished reading.
    EXPECT_EQ(gruppeninfozustand.gruppegeaendert, 0);
    EXPECT_EQ(gruppeninfozustand.gruppengroessegeaendert, 0);

    // The recorder has to exist before the click, since it catches the topic number while the
    // button asks for help.
    Hilfeaufzeichnung hilfe;
    d->BitBtn3->click();
    EXPECT_EQ(hilfe.nummern(), std::vector<int>({538}));
}

TEST_F(Gruppeninfo, NamenSonderfaelle)
{
    // Stored name, shown name, whether the name can be edited, whether the symbol information
    // button is enabled. "Mauerlinien" and a group really called "Wand" show the same text, but
    // the first is locked and has the button, while the second is editable and has none.
    const struct
    {
        const char *name;
        const char *gezeigt;
        bool nameaktiv;
        bool zusatzaktiv;
    } faelle[] = {
        {"Mauerlinien", "Wand", false, true},
        {"", "", true, false},
        {"Wand", "Wand", true, false},
        {"Fenster.ZES", "Fenster.ZES", true, true},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.name);
        const int32_t g = liniengruppe(QString::fromUtf8(f.name), {0, 0}, {1, 1});
        auto d = oeffnen(g);
        EXPECT_EQ(d->Name->text(), QString::fromUtf8(f.gezeigt));
        EXPECT_EQ(d->Name->isEnabled(), f.nameaktiv);
        EXPECT_EQ(d->Button1->isEnabled(), f.zusatzaktiv);
        EXPECT_EQ(gruppeninfozustand.gruppegeaendert, 0);
        // A wall shown as "Wand" keeps its name on OK.
        eintippen(*d, d->x1, "5");
        // The corner was moved from 0 to 5 so that OK has a change to apply. Without one it would
        // leave the drawing alone and the name check would prove nothing.
        d->BitBtn1Click();
        // Compared with the stored name, not the shown one: "Mauerlinien" must not have turned
        // into "Wand".
        EXPECT_EQ(name(g), QString::fromUtf8(f.name));
    }
}

TEST_F(Gruppeninfo, LasteinzugsflaecheSummiertIhrePolygone)
{
    // 5 x 2.5 and 3 x 2.5: 12.5 + 7.5; a deleted polygon and one behind the
    // first group end (of a nested group) do not count.
    const int32_t g = Zeichnungsbau::gruppenanfang(QString::fromUtf8("Decke über EG Lasteinzugsfläche 3"));
    Zeichnungsbau::polygon({{0, 0}, {5, 0}, {5, 2.5}, {0, 2.5}});
    // This triangle covers 100 x 100 / 2 = 5000, so counting it by mistake would be plain in the
    // sum.
    const int32_t geloescht = Zeichnungsbau::polygon({{0, 0}, {100, 0}, {100, 100}});
    Zeichnungsbau::polygon({{10, 0}, {13, 0}, {13, 2.5}, {10, 2.5}});
    Zeichnungsbau::gruppenanfang(QStringLiteral("innen"));
    Zeichnungsbau::gruppenende();
    // Covers 50 x 50 / 2 = 1250; the expected total of 20 leaves it out.
    Zeichnungsbau::polygon({{0, 0}, {50, 0}, {50, 50}});
    Zeichnungsbau::gruppenende();
    // A creation step of -1 makes the finished polygon count as deleted while its entry stays in
    // the list between the others.
    erstellschrittsetzen(geloescht, -1);

    auto d = oeffnen(g);
    EXPECT_EQ(d->windowTitle(), QString::fromUtf8("Information zu Lasteinzugsfläche"));
    EXPECT_FALSE(d->Label10->isHidden());
    EXPECT_EQ(d->Label10->text(), QString::fromUtf8("Fläche: 20 mm²"));
    EXPECT_FALSE(d->Name->isEnabled());
    EXPECT_TRUE(d->Button1->isHidden());
    EXPECT_EQ(gruppeninfozustand.lasteinzugsflaeche, 1);

    // The disabled name is never written back.
    eintippen(*d, d->x1, "1");
    d->BitBtn1Click();
    EXPECT_EQ(name(g), QString::fromUtf8("Decke über EG Lasteinzugsfläche 3"));
}

TEST_F(Gruppeninfo, OkOhneAenderungLaesstAllesStehen)
{
    // The digits lie beyond the three decimals a field shows. If OK took the shown 10,000 back as
    // the corner, the line would shift by 0.0001 and the comparison of the drawings would fail.
    const int32_t g = liniengruppe(QStringLiteral("Tisch.ZES"), {10.0001, 20.00004}, {14, 22});
    const int8_t schritt = speicher.undoschritt;
    auto d = oeffnen(g);
    const auto vorher = Zeichnungsbau::zeichnung(); // with the box the opener stored
    d->BitBtn1Click();
    EXPECT_EQ(d->result(), QDialog::Accepted);
    EXPECT_EQ(speicher.undoschritt, schritt);
    EXPECT_EQ(Zeichnungsbau::zeichnung(), vorher);
    EXPECT_EQ(auswahllesen(g + 1), 1); // still selected
}

TEST_F(Gruppeninfo, UmbenennenInEinemSchrittOhneVerschiebung)
{
    // A corner whose shown text is rounded must not move the group.
    const int32_t g = liniengruppe(QStringLiteral("Tisch.ZES"), {10.123456789, 20.987654321}, {14, 22});
    // The ends are kept for an exact comparison without tolerance. A move by the rounding
    // difference, 10.123 against 10.123456789, would already show.
    const Strecke vorher = Zeichnungsbau::strecke(g + 1);
    const int8_t schritt = speicher.undoschritt;
    auto d = oeffnen(g);
    d->Name->setText(QStringLiteral("Stuhl.ZES"));
    // The flag goes up as soon as the text changes, before OK is pressed.
    EXPECT_EQ(gruppeninfozustand.gruppegeaendert, 1);
    d->BitBtn1Click();
    EXPECT_EQ(name(g), QStringLiteral("Stuhl.ZES"));
    EXPECT_EQ(speicher.undoschritt, schritt + 1);
    const Strecke nachher = Zeichnungsbau::strecke(g + 1);
    EXPECT_EQ(nachher.a.x, vorher.a.x);
    EXPECT_EQ(nachher.a.y, vorher.a.y);
    EXPECT_EQ(auswahllesen(g + 1), 0);

    // After the undo the living group start is searched for instead of reusing g, so the check
    // does not depend on which index holds the restored group.
    undoausfuehren();
    int32_t lebend = 0;
    for (int32_t i = 1; i <= speicher.objektanzahl; ++i)
        if (eintraglebt(i) && objekttyplesen(i) == 8)
            lebend = i;
    EXPECT_EQ(name(lebend), QStringLiteral("Tisch.ZES"));
}

TEST_F(Gruppeninfo, GroesseSkaliertDieGruppe)
{
    // With proportions kept, the field typed last sets the size. Height 3 gives width 6, and
    // typing width 6 confirms height 3, so the line ends at (16, 23). Width 6 first gives height
    // 3, but height 2 then brings the width back to 4 and the end to (14, 22). A y of -5 in the
    // field means 5 in the drawing, because the fields count y upward. Width 0 leaves the size at
    // 2 x 1 while the move to x = 1 still happens.
    const struct
    {
        const char *fall;
        bool proportional;
        // The inputs are a list and not a map because their order decides the result.
        std::vector<std::pair<char, const char *>> eingaben; // 'b' width, 'h' height, 'x', 'y'
        Punkt a, b;                                          // the line afterwards
    } faelle[] = {
        // Box (10, 20)-(12, 21): width 2, height 1.
        {"Breite 2 -> 4 proportional", true, {{'b', "4"}}, {10, 20}, {14, 22}},
        {"Breite 2 -> 4 frei", false, {{'b', "4"}}, {10, 20}, {14, 21}},
        {"Höhe, dann Breite: die Breite entscheidet", true, {{'h', "3"}, {'b', "6"}}, {10, 20}, {16, 23}},
        {"Breite, dann Höhe: die Höhe entscheidet", true, {{'b', "6"}, {'h', "2"}}, {10, 20}, {14, 22}},
        {"Breite und Position", true, {{'b', "1"}, {'x', "0"}, {'y', "-5"}}, {0, 5}, {1, 5.5}},
        {"Ausdruck", false, {{'h', "1+1"}}, {10, 20}, {12, 22}},
        {"Breite 0 skaliert nicht", false, {{'b', "0"}, {'x', "1"}}, {1, 20}, {3, 21}},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.fall);
        // Runs the set-up again so that a row does not build on the drawing the row before it
        // changed.
        SetUp();
        const int32_t g = liniengruppe(QStringLiteral("Tisch.ZES"), {10, 20}, {12, 21});
        auto d = oeffnen(g);
        // Must come before the typing: the other dimension is adjusted while a field is being
        // edited, not on OK.
        d->CheckBox1->setChecked(f.proportional);
        for (const auto &[feld, text] : f.eingaben)
            eintippen(*d,
                      feld == 'b'   ? d->breite
                      : feld == 'h' ? d->hoehe
                      : feld == 'x' ? d->x1
                                    : d->y1,
                      text);
        // Read after the typing, so the count covers OK alone: scaling and moving together take
        // one step.
        const int8_t schritt = speicher.undoschritt;
        d->BitBtn1Click();
        EXPECT_EQ(speicher.undoschritt, schritt + 1);
        const Strecke s = Zeichnungsbau::strecke(g + 1);
        // Scaling calculates in floating point, so a small tolerance is allowed here, unlike in
        // the rename test.
        EXPECT_NEAR(s.a.x, f.a.x, 1e-9);
        EXPECT_NEAR(s.a.y, f.a.y, 1e-9);
        EXPECT_NEAR(s.b.x, f.b.x, 1e-9);
        EXPECT_NEAR(s.b.y, f.b.y, 1e-9);
    }
}

TEST_F(Gruppeninfo, ProportionenHalten)
{
    const int32_t g = liniengruppe(QStringLiteral("Tisch.ZES"), {0, 0}, {4, 2});
    auto d = oeffnen(g);
    // The ratio is 4 / 2 = 2, so width 3 gives height 1.5 and height 2 then gives width 4. The
    // texts carry a decimal comma and three places.
    eintippen(*d, d->breite, "3");
    EXPECT_EQ(d->hoehe->Text(), QStringLiteral("1,500"));
    eintippen(*d, d->hoehe, "2");
    EXPECT_EQ(d->breite->Text(), QStringLiteral("4,000"));
    // Once the box is unchecked the fields are independent: width 10 leaves the height at 2.
    d->CheckBox1->setChecked(false);
    eintippen(*d, d->breite, "10");
    EXPECT_EQ(d->hoehe->Text(), QStringLiteral("2,000"));
}

TEST_F(Gruppeninfo, SonderfaelleDerBox)
{
    // A flat group: ratio 1; a group with a text keeps its proportions.
    const int32_t flach = liniengruppe(QStringLiteral("flach"), {0, 5}, {4, 5});
    auto d = oeffnen(flach);
    // A width of 4 over a height of 0 has no usable quotient, so the ratio falls back to 1.
    EXPECT_DOUBLE_EQ(bildinfozustand.seitenverhaeltnis, 1.0);
    // The typed width of 8 has no effect on the flat line. It keeps its length of 4 and ends at 2
    // + 4 = 6 after the move.
    eintippen(*d, d->breite, "8");
    eintippen(*d, d->x1, "2");
    d->Name->setText(QStringLiteral("neu"));
    d->BitBtn1Click();
    const Strecke s = Zeichnungsbau::strecke(flach + 1);
    EXPECT_EQ(s.a.x, 2.0); // moved, not scaled
    EXPECT_EQ(s.b.x, 6.0);
    EXPECT_EQ(name(flach), QStringLiteral("neu"));

    // Clears the marks so that the next dialog opens with the second group alone selected.
    auswahlleeren();
    const int32_t mittext = Zeichnungsbau::gruppenanfang(QStringLiteral("beschriftet"));
    Zeichnungsbau::linie({0, 0}, {1, 1});
    // The text entry is what sets this group apart from a plain one. It locks the proportions box
    // in its checked state.
    Zeichnungsbau::eintrag<Tfliestextdaten>(17);
    Zeichnungsbau::gruppenende();
    auto t = oeffnen(mittext);
    EXPECT_TRUE(t->CheckBox1->isChecked());
    EXPECT_FALSE(t->CheckBox1->isEnabled());
}

TEST_F(Gruppeninfo, AbbrechenHebtDieAuswahlAufOhneSchritt)
{
    const int32_t g = liniengruppe(QStringLiteral("Tisch.ZES"), {0, 0}, {4, 2});
    const int8_t schritt = speicher.undoschritt;
    auto d = oeffnen(g);
    d->Name->setText(QStringLiteral("anders"));
    d->BitBtn2Click();
    EXPECT_EQ(d->result(), QDialog::Rejected);
    EXPECT_EQ(speicher.undoschritt, schritt);
    EXPECT_EQ(name(g), QStringLiteral("Tisch.ZES"));
    // Cancel drops the selection, whereas OK without a change keeps it.
    EXPECT_EQ(auswahllesen(g + 1), 0);
}

// The real main window: a group picked with the information tool.
class Gruppeninfofenster : public Gemeinsamesfenster
{
protected:
    QString infoordner;

    void SetUp() override
    {
        Gemeinsamesfenster::SetUp();
        leerezeichnungzeigen();
        // Set after the empty drawing is shown, so these values are the ones that stand. With the
        // zero point and origin at 0 the fields show the drawing coordinates directly, apart from
        // the sign of y.
        global.massstab = 1.0;
        global.einheit = 1;
        global.einheitenfaktor = 1.0;
        global.einheitenname = QStringLiteral("mm");
        global.nullpunktx = 0.0;
        global.nullpunkty = 0.0;
        speicher.ursprungx = 0;
        speicher.ursprungy = 0;
        undoschrittanlegen();
        // The trailing slash is needed because file names are appended to this path as they are.
        infoordner = ordner.path() + QStringLiteral("/Symbolinformationen/");
        ASSERT_TRUE(QDir().mkpath(infoordner));
        global.symbolinfopfad = infoordner;
    }
    // A group of a 40 x 20 rectangle with its upper-left corner at (100, 100).
    static int32_t rechteckgruppe(const QString &name)
    {
        const int32_t anfang = Zeichnungsbau::gruppenanfang(name);
        // The outline runs from x 100 to 140 and y 100 to 120. The tests click the middle of an
        // edge: (120, 100), (140, 110) or (120, 120).
        Zeichnungsbau::polygon({{100, 100}, {140, 100}, {140, 120}, {100, 120}});
        Zeichnungsbau::gruppenende();
        return anfang;
    }
    void informationklicken(Punkt p)
    {
        // An opener drops the next pending mouse event until the event loop
        // turns; a former test's opener must not take this click.
        QCoreApplication::processEvents();
        // The tool is chosen after the pending events have run, right before the click that uses
        // it.
        global.funktion = 120;
        QTest::mouseClick(fenster->ansicht().Zeichenflaeche, Qt::LeftButton, {},
                          QPoint(int(Zeichnungsbau::pixelx(p.x)), int(Zeichnungsbau::pixely(p.y))));
    }
    static int32_t lebendegruppe()
    {
        // Entries are numbered from 1, so 0 can stand for no living group. With several, the last
        // one wins.
        int32_t gefunden = 0;
        for (int32_t i = 1; i <= speicher.objektanzahl; ++i)
            if (eintraglebt(i) && objekttyplesen(i) == 8)
                gefunden = i;
        return gefunden;
    }
};

TEST_F(Gruppeninfofenster, WerkzeugZeigtGruppeUndBenenntInEinemSchrittUm)
{
    rechteckgruppe(QStringLiteral("Tisch.ZES"));
    const int8_t schritt = speicher.undoschritt;
    bool gezeigt = false;
    // The script must be in place before the click, because the dialog runs modally inside it. The
    // cast to a reference throws if a different form appears.
    Formskript skript{[&](QDialog &form) {
        auto &d = dynamic_cast<TGruppeninformation &>(form);
        d.show();
        gezeigt = true;
        EXPECT_EQ(global.infodialogaktiv, 1);
        EXPECT_EQ(d.Name->text(), QStringLiteral("Tisch.ZES"));
        EXPECT_EQ(d.x1->Value(), 100.0f);
        EXPECT_EQ(d.y1->Value(), -100.0f);
        EXPECT_EQ(d.breite->Value(), 40.0f);
        EXPECT_EQ(d.hoehe->Value(), 20.0f);
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Gruppeninformation"));
        d.Name->setText(QStringLiteral("Stuhl.ZES"));
        d.BitBtn1->click();
        d.hide();
        return d.result();
    }};
    informationklicken({120, 100});
    // The checks inside the script run only if the dialog opened. Without this line a click that
    // missed the group would skip them.
    ASSERT_TRUE(gezeigt);
    EXPECT_EQ(skript.formen(), QStringList({"gruppeninfo"}));
    EXPECT_EQ(speicher.undoschritt, schritt + 1);
    QString name;
    gruppennamelesen(lebendegruppe(), name);
    EXPECT_EQ(name, QStringLiteral("Stuhl.ZES"));
    EXPECT_EQ(global.infodialogaktiv, 0);
    // Still set because the event loop has not turned since the dialog closed. This is the state
    // informationklicken clears before its own click.
    EXPECT_EQ(global.mausstopp, 1);
}

TEST_F(Gruppeninfofenster, KontextmenueZeigtLasteinzugsflaeche)
{
    const int32_t g = Zeichnungsbau::gruppenanfang(QString::fromUtf8("Pos. 3 Lasteinzugsfläche"));
    Zeichnungsbau::polygon({{0, 0}, {5, 0}, {5, 2.5}, {0, 2.5}});
    Zeichnungsbau::polygon({{10, 0}, {13, 0}, {13, 2.5}, {10, 2.5}});
    Zeichnungsbau::gruppenende();
    // The menu does no picking of its own, so the test marks the group. Running to the last entry
    // is enough because nothing was built after it.
    for (int32_t i = g; i <= speicher.objektanzahl; ++i)
        auswahlsetzen(i, 1);
    global.gewaehltesobjekt = g;
    auto *menue = fenster->findChild<QMenu *>(QStringLiteral("Kontextmenu"));
    ASSERT_NE(menue, nullptr);
    auto *information = menue->findChild<QAction *>(QStringLiteral("Information1"));
    ASSERT_NE(information, nullptr);
    QString flaeche, titel;
    // Both start as the opposite of what is expected, so a script that never ran fails the test.
    bool nameaktiv = true, zusatzsichtbar = true;
    Formskript skript{[&](QDialog &form) {
        auto &d = dynamic_cast<TGruppeninformation &>(form);
        d.show();
        flaeche = d.Label10->text();
        titel = d.windowTitle();
        nameaktiv = d.Name->isEnabled();
        // A button in an unshown window is never visible, so this reading means something only
        // after d.show().
        zusatzsichtbar = d.Button1->isVisible();
        d.hide();
        return int(QDialog::Rejected);
    }};
    // The menu is not opened here, and a disabled action ignores trigger, so it is enabled by
    // hand.
    information->setEnabled(true);
    information->trigger();
    EXPECT_EQ(flaeche, QString::fromUtf8("Fläche: 20 mm²"));
    EXPECT_EQ(titel, QString::fromUtf8("Information zu Lasteinzugsfläche"));
    EXPECT_FALSE(nameaktiv);
    EXPECT_FALSE(zusatzsichtbar);
}

TEST_F(Gruppeninfofenster, LoeschknopfLoeschtDieGruppeInEinemSchritt)
{
    rechteckgruppe(QStringLiteral("Tisch.ZES"));
    const int8_t schritt = speicher.undoschritt;
    Formskript skript{[](QDialog &form) {
        auto &d = dynamic_cast<TGruppeninformation &>(form);
        d.show();
        d.SpeedButton2->click();
        d.hide();
        return d.result();
    }};
    informationklicken({140, 110});
    EXPECT_EQ(skript.formen(), QStringList({"gruppeninfo"}));
    EXPECT_EQ(lebendegruppe(), 0);
    EXPECT_EQ(speicher.undoschritt, schritt + 1);
    // Undoing the one step must bring the deleted group back.
    undoausfuehren();
    EXPECT_NE(lebendegruppe(), 0);
}

TEST_F(Gruppeninfofenster, SymbolinformationEinerGruppeMitMaske)
{
    {
        // The part of the file name after MASK_ is what the mask list offers, here "Möbel". The
        // mask labels two fields and leaves the third without one.
        IniDatei maske(infoordner + QStringLiteral("MASK_Möbel.ini"));
        maske.textschreiben(QStringLiteral("Eingabemaske"), QStringLiteral("l1"), QStringLiteral("Holzart"));
        maske.textschreiben(QStringLiteral("Eingabemaske"), QStringLiteral("l2"), QStringLiteral("Oberfläche"));
        ASSERT_TRUE(maske.speichern());
        // Named after the group plus ".ini", with the group name as section too; e1 is the value
        // of the first field.
        IniDatei info(infoordner + QStringLiteral("Tisch.ZES.ini"));
        info.textschreiben(QStringLiteral("Tisch.ZES"), QStringLiteral("e1"), QStringLiteral("Buche"));
        ASSERT_TRUE(info.speichern());
    }
    rechteckgruppe(QStringLiteral("Tisch.ZES"));
    const int8_t schritt = speicher.undoschritt;
    QStringList gesehen;
    // The two answers are used in order and nest: the second form opens and closes while the first
    // is still inside its button click.
    Formskript skript{[&](QDialog &form) {
                          auto &d = dynamic_cast<TGruppeninformation &>(form);
                          d.show();
                          EXPECT_TRUE(d.Button1->isVisible() && d.Button1->isEnabled());
                          d.Button1->click(); // answered by the next form
                          // Cancelling the group dialog does not take back what the symbol form
                          // has already written.
                          d.BitBtn2->click();
                          d.hide();
                          return d.result();
                      },
                      [&](QDialog &form) {
                          auto &s = dynamic_cast<TSymbolinfo &>(form);
                          s.show();
                          gesehen << s.Label[1]->text() << s.Edit[1]->text() << s.Panel1->text();
                          s.ComboBox3->setCurrentIndex(s.ComboBox3->findText(QStringLiteral("Möbel")));
                          // Called directly, so the mask is applied whether or not an index set by
                          // code raises the handler.
                          s.ComboBox3Change();
                          gesehen << s.Label[1]->text() << s.Label[2]->text() << s.Edit[1]->text();
                          // The mask has no third label, so the third field disappears.
                          EXPECT_TRUE(s.Edit[3]->isHidden());
                          s.Edit[2]->setText(QStringLiteral("geölt"));
                          s.Button1->click();
                          s.hide();
                          return s.result();
                      }};
    informationklicken({120, 120});
    EXPECT_EQ(skript.formen(), QStringList({"gruppeninfo", "Symbolinfo"}));
    // Three texts from before the mask and three after it. The label changes from "Bezeichnung" to
    // "Holzart" while the value "Buche" stays.
    EXPECT_EQ(gesehen, QStringList({"Bezeichnung", "Buche", "Tisch.ZES", "Holzart", "Oberfläche", "Buche"}));
    const IniDatei info(infoordner + QStringLiteral("Tisch.ZES.ini"));
    const auto wert = [&](const char *schluessel) {
        // The fallback text tells a missing key from an empty one: l3 must be there and empty.
        return info.textlesen(QStringLiteral("Tisch.ZES"), QString::fromLatin1(schluessel), QStringLiteral("<fehlt>"));
    };
    EXPECT_EQ(wert("l1"), QStringLiteral("Holzart"));
    EXPECT_EQ(wert("l3"), QString());
    EXPECT_EQ(wert("e1"), QStringLiteral("Buche"));
    EXPECT_EQ(wert("e2"), QStringLiteral("geölt"));
    EXPECT_EQ(wert("Mask"), QStringLiteral("Möbel"));
    EXPECT_EQ(speicher.undoschritt, schritt); // the drawing is not touched
}

} // namespace gruppeninfo_test
