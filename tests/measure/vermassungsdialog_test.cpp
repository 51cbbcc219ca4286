// The dimension style dialog, offscreen and driven by QTest: with a selection
// the controls the user touched reach every selected dimension in one undo
// step, and cancel takes it back; the settings of new dimensions stay; a
// list without a chosen item keeps its pen; cancelling the information mode
// gives back the settings it showed; the manual label position keeps values
// within the drawing; profiles saved and loaded give the same controls, and
// damaged ones or bad names change nothing.
#include <gtest/gtest.h>

#include <QButtonGroup>
#include <QColorDialog>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <tuple>

#include "gemeinsam/meldeprotokoll.h"
#include "gemeinsam/zustandstest.h"
#include "kernel/bemassung/bemassung.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objekterzeugung.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/undo.h"
#include "measure/vermassung.h"
#include "measure/vermassungsprofil.h"
#include "platform/dateiwahl.h"
#include "platform/formlauf.h"
#include "platform/meldung.h"
#include "platform/steuerelemente/fspinedit.h"
#include "platform/zahlen.h"

namespace {

// Every field of a dimension record, for exact comparisons.
auto felder(const tmessdaten &m)
{
    // std::tie builds a tuple of references, so nothing is copied and the result must not outlive
    // m. Equality on it covers exactly the fields listed here; a record field left out of the list
    // could change without any test that uses gleich() noticing.
    return std::tie(m.x1, m.y1, m.x2, m.y2, m.x3, m.y3, m.x4, m.y4, m.zusatzwert, m.textx, m.texty, m.masstyp,
                    m.farbe, m.folie, m.planteil, m.masszahl, m.toleranzoben, m.toleranzunten, m.begrenzungsart,
                    m.textlage, m.schriftart, m.texthoehe, m.toleranzhoehe, m.nachkommastellen,
                    m.masslinienstift, m.hilfslinienstift, m.linienstil, m.begrenzungsgroesse, m.begrenzungsstift,
                    m.masslinienueberstand, m.hilfslinienueberstand, m.hilfslinienlaenge, m.platzmangelrechts,
                    m.keinenullen, m.masslinieausblenden, m.darstellungsart, m.begrenzunggefuellt, m.zeichenr,
                    m.zeichend, m.zeichenm, m.zeichendurchmesser, m.einheitanzeigen, m.gradzeichen,
                    m.zeichenplusminus, m.toleranznichthochstellen, m.zeichentilde, m.dezimalenglisch, m.vortext,
                    m.nachtext, m.bezugsgroesse, m.textstil, m.kotengroesse, m.kotenbezug, m.hintergrundfarbe);
}
bool gleich(const tmessdaten &a, const tmessdaten &b)
{
    // Floats are compared bit for value without tolerance, so an expected record must hold the
    // rounded number the dialog stores and not merely one close to it.
    return felder(a) == felder(b);
}

// Drives the dialog against the global drawing store. strecke() and linie() create stamped
// objects, waehlen() marks them, lebende() takes copies of the dimension records, and klicken()
// and eintippen() operate the controls. Typical order: create the objects, select them, keep a
// copy of the records, open the dialog, operate it and compare.
class Vermassungsdialog : public Zustandstest
{
protected:
    void SetUp() override
    {
        Zustandstest::SetUp();
        // The tests type numbers such as "5,004" and "-42,5", so the comma has to be the separator
        // before a field reads its text.
        dezimaltrennersetzen(QLatin1Char(','));
        systemkerninitialisieren();
        global.zoomfaktor = 1.0;
        global.aktiverplanteil = 1;
        global.aktivefolie = 1;
        global.massstab = 1.0;
        global.einheit = 1;
        global.einheitenfaktor = 1.0;
        global.einheitenname = QStringLiteral("mm");
        // strecke() and linie() stamp new objects with the current undo step, and lebende() counts
        // only steps above 0, so a step is opened before anything is created.
        undoschrittanlegen();
        // The profile folder lies outside the fixture and outlasts a single test. It is emptied
        // before and after, because a leftover profile would change the item counts and name lists
        // the tests expect.
        profileentfernen();
    }
    void TearDown() override
    {
        profileentfernen();
        Zustandstest::TearDown();
    }
    static void profileentfernen()
    {
        QDir d(massprofilordner());
        // entryList() returns a finished list, so removing files inside the loop does not disturb
        // the iteration. The suffix is compared without regard to case because one test writes
        // "Kaputt.ZEB".
        for (const QString &n : d.entryList(QDir::Files))
            if (n.endsWith(QStringLiteral(".zeb"), Qt::CaseInsensitive))
                d.remove(n);
    }
    // Gives a newly created object the current undo step and returns its index. An unchanged
    // object count means nothing was created and yields 0, which is no valid index since objects
    // count from 1. Only the last object is stamped, so the caller must have created at most one.
    static int32_t stempeln(int32_t vorher)
    {
        if (speicher.objektanzahl == vorher)
            return 0;
        erstellschrittsetzen(speicher.objektanzahl, speicher.undoschritt);
        return speicher.objektanzahl;
    }
    // Creates a horizontal dimension from (0, y) to (laenge, y), with the same two points passed
    // for both point pairs. Different y values keep several dimensions apart in one drawing.
    static int32_t strecke(double laenge, double y)
    {
        const int32_t vorher = speicher.objektanzahl;
        bemassungerzeugen(2, 0x123456, 0, y, laenge, y, 0, y, laenge, y, 0, 0);
        return stempeln(vorher);
    }
    // Supplies an object that is not a dimension, so that a selection can be mixed. lebende()
    // passes over it because its type is not 7.
    static int32_t linie()
    {
        const int32_t vorher = speicher.objektanzahl;
        linieerzeugen(0, 0, 0, 0, 50, 50, 0);
        return stempeln(vorher);
    }
    // The records of the live dimensions in drawing order.
    static std::vector<tmessdaten> lebende()
    {
        // The records are copied, so a vector taken before an action remains a true picture of the
        // old state. An object counts when its step lies between 1 and the current step: with the
        // current step at 2, one stamped 3 is left out, which is how an undone change disappears
        // from the result.
        std::vector<tmessdaten> r;
        for (int32_t p = 1; p <= speicher.objektanzahl; ++p)
            if (speicher.objekttyp[p] == 7 && speicher.objektschritt[p] > 0 &&
                speicher.objektschritt[p] <= speicher.undoschritt)
                r.push_back(*recordlesen<tmessdaten>(p));
        return r;
    }
    static void waehlen(std::initializer_list<int32_t> eintraege)
    {
        // Marking the objects is not enough on its own; the flag below tells that a selection
        // exists at all, so both are set together.
        for (int32_t p : eintraege)
            speicher.objektmarkiert[p] = 1;
        speicher.auswahlvorhanden = 1;
    }
    // Brings the page of the control to the front, as a user would.
    static void zeigen(QWidget *w)
    {
        // Climbs from the control to the window and switches each stacked widget on the way to the
        // page that contains it. Going all the way up also handles stacks nested in one another.
        for (QWidget *p = w; p; p = p->parentWidget())
            if (auto *seiten = qobject_cast<QStackedWidget *>(p->parentWidget()))
                seiten->setCurrentWidget(p);
    }
    static void klicken(QWidget *w)
    {
        zeigen(w);
        // The click lands near the left edge at half height, where check boxes and radio buttons
        // draw their indicator. The middle of a wide control with a short label could lie outside
        // the area that reacts.
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(5, w->height() / 2));
    }
    // Types a value into a number field as a user does: enter, type, leave.
    static void eintippen(TFSpinEdit *feld, const QString &text)
    {
        zeigen(feld);
        // The focus event is sent directly because an offscreen window need not become active, and
        // setFocus() would then deliver nothing. For the same reason OnExit is emitted by hand
        // after the text is set; the tests read the accepted value only after that.
        QFocusEvent rein(QEvent::FocusIn);
        QApplication::sendEvent(feld, &rein);
        feld->setText(text);
        Q_EMIT feld->OnExit();
    }
};

TEST_F(Vermassungsdialog, UebernimmtBeruehrteWerteInEinemUndoSchritt)
{
    // Creation order fixes the positions in lebende(): a is 0, b is 1 and frei is 2. The line l
    // lies between a and b in the store but takes no position.
    const int32_t a = strecke(100, 0);
    const int32_t l = linie();
    const int32_t b = strecke(200, 40);
    const int32_t frei = strecke(300, 80);
    recordlesen<tmessdaten>(a)->masslinienueberstand = 4.0f; // differs per dimension
    // Only b gets pen 9, so the two selected dimensions disagree and the pen list must open
    // without a chosen item.
    recordlesen<tmessdaten>(b)->masslinienstift = 9;
    recordlesen<tmessdaten>(b)->zeichenr = 1;
    waehlen({a, l, b});
    const std::vector<tmessdaten> vorher = lebende();
    const TMassvorgaben vorgaben = massvorgaben;
    const int schritt = speicher.undoschritt;

    TVermassung dialog;
    dialog.show();
    // Undetermined: no terminator chosen, grey boxes, silver fields.
    EXPECT_EQ(dialog.begrenzungsgruppe->checkedId(), -1);
    // Boxes and fields start undetermined with a selection, so that OK can tell what the user
    // touched from what was merely displayed.
    EXPECT_EQ(dialog.CheckBox[13]->checkState(), Qt::PartiallyChecked);
    EXPECT_EQ(dialog.ComboBox7->currentIndex(), -1);
    EXPECT_TRUE(TVermassung::silbern(dialog.mastexthoehe));
    EXPECT_TRUE(dialog.Button5->isEnabled());

    klicken(dialog.RadioButton[2]);       // oblique stroke
    eintippen(dialog.mastexthoehe, QStringLiteral("5,004"));         // stored as 5.0
    dialog.CheckBox[6]->setCheckState(Qt::Unchecked);                // "R" sign off
    dialog.Combobox4->setCurrentIndex(7);                            // extension-line pen
    klicken(dialog.Button1);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);

    // Four controls changed on two dimensions still count as one step; otherwise the single undo
    // further down would restore only part of the records.
    EXPECT_EQ(speicher.undoschritt, schritt + 1) << "one undo step";
    std::vector<tmessdaten> erwartet = vorher;
    for (size_t i : {size_t(0), size_t(1)}) {
        // The terminator code is the button index minus one: RadioButton[2] gives 1 here, and in
        // the information mode RadioButton[3] stands for 2 and RadioButton[4] for 3.
        erwartet[i].begrenzungsart = 1;
        // The typed 5,004 has to arrive as exactly 5.0, since gleich() would reject 5.004.
        erwartet[i].texthoehe = 5.0f;
        erwartet[i].zeichenr = 0;
        erwartet[i].hilfslinienstift = 7;
        // No control for this field was operated, yet the expected record takes it from the
        // settings of new dimensions. Leaving this line out would compare against the record's old
        // value instead.
        erwartet[i].platzmangelrechts = vorgaben.platzmangelrechts;
    }
    const std::vector<tmessdaten> nachher = lebende();
    ASSERT_EQ(nachher.size(), erwartet.size());
    // Whole records are compared, so a field that was changed without being touched in the dialog
    // also fails here. The single checks afterwards only name the cases that matter most.
    for (size_t i = 0; i < nachher.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(gleich(nachher[i], erwartet[i]));
    }
    EXPECT_EQ(nachher[0].masslinienueberstand, 4.0f) << "silver field leaves each value";
    EXPECT_EQ(nachher[1].masslinienstift, 9) << "list without an item leaves each pen";
    EXPECT_TRUE(gleich(nachher[2], vorher[2])) << "not selected";
    (void)frei;
    // The settings of new dimensions stay as they were.
    EXPECT_EQ(massvorgaben.masslinienende, vorgaben.masslinienende);
    // With a selection the dialog edits objects and not defaults, so the text height of 5 and pen
    // 7 must not turn up in massvorgaben.
    EXPECT_EQ(massvorgaben.bemassungtexthoehe, vorgaben.bemassungtexthoehe);
    EXPECT_EQ(massvorgaben.hilfslinienstift, vorgaben.hilfslinienstift);

    // One undo has to bring back every field of both dimensions, including those that differed
    // between them before.
    undoausfuehren();
    const std::vector<tmessdaten> zurueck = lebende();
    ASSERT_EQ(zurueck.size(), vorher.size());
    for (size_t i = 0; i < zurueck.size(); ++i)
        EXPECT_TRUE(gleich(zurueck[i], vorher[i])) << i;
}

TEST_F(Vermassungsdialog, UebertragenZweimalUndAbbrechenNimmtEinenSchrittZurueck)
{
    const int32_t a = strecke(100, 0);
    waehlen({a});
    const std::vector<tmessdaten> vorher = lebende();
    const int schritt = speicher.undoschritt;
    TVermassung dialog;
    dialog.show();
    // The number of decimals is the button index minus nine: 11 gives 2 here, and RadioButton[10]
    // gives 1 in the profile test.
    klicken(dialog.RadioButton[11]); // two decimals
    klicken(dialog.Button5);
    // The second transfer must go into the step the first one opened. With a step for each press,
    // cancel would take back only the last and leave the dimension changed.
    klicken(dialog.Button5);
    EXPECT_EQ(speicher.undoschritt, schritt + 1);
    EXPECT_EQ(lebende()[0].nachkommastellen, 2);
    klicken(dialog.Button2);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(speicher.undoschritt, schritt);
    EXPECT_TRUE(gleich(lebende()[0], vorher[0]));
}

TEST_F(Vermassungsdialog, EinstellungenOhneAuswahl)
{
    // Two different pens show that each list reads its own setting; the list index is the pen
    // number itself.
    massvorgaben.masslinienstift = 5;
    massvorgaben.hilfslinienstift = 6;
    Meldeprotokoll einstellungsdatei;
    // The channel is registered before the dialog opens, so that writing the settings is counted.
    // OK must cause exactly one write.
    einstellungsdatei.anmelden({Meldeweg::einstellungen});
    TVermassung dialog;
    dialog.show();
    EXPECT_EQ(dialog.ComboBox7->currentIndex(), 5);
    EXPECT_FALSE(dialog.Button5->isEnabled());
    const int schritt = speicher.undoschritt;
    // No item in a pen list keeps the pen; a chosen one is taken.
    dialog.ComboBox7->setCurrentIndex(-1);
    dialog.Combobox4->setCurrentIndex(2);
    // Unlike the two pens, the line style is not compared with an earlier value: a list without an
    // item is expected to end in style 1.
    dialog.ComboBox6->setCurrentIndex(-1);
    klicken(dialog.RadioButton[13]);
    EXPECT_FALSE(dialog.Edit7->isEnabled()) << "architectural style: no tolerances";
    klicken(dialog.Button1);

    EXPECT_EQ(massvorgaben.masslinienstift, 5);
    EXPECT_EQ(massvorgaben.hilfslinienstift, 2);
    EXPECT_EQ(massvorgaben.masslinienstil, 1);
    // RadioButton[13] follows the same rule of index minus nine, but here the 4 stands for the
    // architectural style, which is why the tolerance field is disabled.
    EXPECT_EQ(massvorgaben.massnachkommastellen, 4);
    EXPECT_EQ(speicher.undoschritt, schritt) << "no undo step without objects";
    EXPECT_EQ(einstellungsdatei.anzahl("vermassungseinstellungenschreiben"), 1);
}

// Information mode: the dialog shows the picked dimension's own values and OK
// writes the changed ones back into it in one undo step; the settings of new
// dimensions stay as they were.
TEST_F(Vermassungsdialog, InformationsmodusSchreibtInDasGewaehlteMass)
{
    // This first dimension is never picked. It is there to show that OK writes to the picked
    // object alone and not to every dimension in the drawing.
    strecke(50, 0);
    const int32_t a = strecke(100, 20);
    // Terminator 2 and overhang 4.0 are set in the record before the calculation below and the
    // dialog, which must show these values and not the current defaults.
    recordlesen<tmessdaten>(a)->begrenzungsart = 2;
    recordlesen<tmessdaten>(a)->masslinienueberstand = 4.0f;
    waehlen({a});
    global.gewaehltesobjekt = a;
    global.infodialogaktiv = 1;
    double x1, y1, x2, y2, x3, y3, x4, y4;
    uint8_t typ;
    // The coordinates and the type it returns are not read afterwards. The call stands after the
    // changes to the record and before the dialog opens, so that it works on the changed values.
    bemassungberechnen(a, 0, 0, x1, y1, x2, y2, x3, y3, x4, y4, typ);
    // Mode 0 is the information mode. Colour, sub-layer and pen of the picked object are handed to
    // the dialog through this shared state, so they must be set before the dialog is built.
    vermassungszustand.einstellungsmodus = 0;
    vermassungszustand.winkelmodus = 0;
    vermassungszustand.infofarbe = 0x123456;
    vermassungszustand.infofolie = 1;
    vermassungszustand.infostift = 3;
    const TMassvorgaben vorgaben = massvorgaben;
    const std::vector<tmessdaten> vorher = lebende();
    const int schritt = speicher.undoschritt;

    TVermassung dialog;
    dialog.setWindowTitle(QStringLiteral("Streckenbemaßung"));
    dialog.show();
    EXPECT_TRUE(dialog.RadioButton[3]->isChecked());
    EXPECT_FLOAT_EQ(dialog.edit1->Value(), 4.0f);
    // Transferring to a selection makes no sense for one picked object, so that button is hidden,
    // while the box that hides the dimension line appears only here of the cases tested.
    EXPECT_TRUE(dialog.Button5->isHidden());
    EXPECT_FALSE(dialog.CheckBox[25]->isHidden());
    klicken(dialog.RadioButton[4]);       // no terminator
    dialog.CheckBox[25]->setChecked(true); // hide the dimension line
    dialog.Edit9->setText(QStringLiteral("ca. "));
    dialog.CheckBox[16]->setChecked(true);
    // The list counts from 0 and sub-layers from 1: infofolie 1 shows as index 0, and index 4
    // chosen below is stored as sub-layer 5.
    EXPECT_EQ(dialog.EbenenBox->currentIndex(), 0);
    EXPECT_EQ(dialog.farbe1, 0x123456u);
    dialog.EbenenBox->setCurrentIndex(4);
    dialog.farbe1 = 0x00FF00;
    klicken(dialog.Button1);

    EXPECT_EQ(speicher.undoschritt, schritt + 1);
    std::vector<tmessdaten> erwartet = vorher;
    erwartet[1].begrenzungsart = 3;
    erwartet[1].masslinieausblenden = 1;
    erwartet[1].vortext = QStringLiteral("ca. ");
    erwartet[1].hintergrundfarbe = 0xFFFFFF;
    const std::vector<tmessdaten> nachher = lebende();
    ASSERT_EQ(nachher.size(), 2u);
    EXPECT_TRUE(gleich(nachher[0], erwartet[0]));
    EXPECT_EQ(nachher[1].begrenzungsart, 3);
    EXPECT_EQ(nachher[1].masslinieausblenden, 1);
    EXPECT_EQ(nachher[1].vortext, QStringLiteral("ca. "));
    // The overhang was shown but not edited, so it has to survive the write unchanged.
    EXPECT_EQ(nachher[1].masslinienueberstand, 4.0f);
    EXPECT_EQ(nachher[1].folie, 5);
    EXPECT_EQ(nachher[1].farbe, 0x00FF00u);
    EXPECT_EQ(global.aktivefolie, 1) << "the current sub-layer stays";
    // While open, the dialog shows the dimension's values through massvorgaben, so OK also has to
    // put the former settings back.
    EXPECT_EQ(massvorgaben.masslinienende, vorgaben.masslinienende);
    EXPECT_EQ(massvorgaben.vortext, vorgaben.vortext);
}

TEST_F(Vermassungsdialog, AbbrechenImInformationsmodusStelltEinstellungenWiederHer)
{
    // The settings are 0, 0, 0 and the picked dimension has 2, 2, 1. Every value differs, so a
    // setting that is not restored cannot pass by coincidence.
    massvorgaben.masslinienende = 0;
    massvorgaben.masstextlage = 0;
    massvorgaben.platzmangelrechts = 0;
    massstatus.begrenzungsart = 2;
    massstatus.textlage = 2;
    massstatus.platzmangelrechts = 1;
    vermassungszustand.einstellungsmodus = 0;
    vermassungszustand.winkelmodus = 0;
    TVermassung dialog;
    dialog.show();
    EXPECT_TRUE(dialog.RadioButton[3]->isChecked()) << "shows the picked dimension's terminator";
    // Merely opening the dialog already overwrites the settings with the shown values, so cancel
    // must restore them even if no control was touched.
    EXPECT_EQ(massvorgaben.masslinienende, 2);
    klicken(dialog.RadioButton[4]);
    klicken(dialog.Button2);
    EXPECT_EQ(massvorgaben.masslinienende, 0);
    EXPECT_EQ(massvorgaben.masstextlage, 0);
    EXPECT_EQ(massvorgaben.platzmangelrechts, 0);
}

TEST_F(Vermassungsdialog, FelderBegrenzenAufIhreEigenenGrenzen)
{
    vermassungszustand.einstellungsmodus = 0;
    vermassungszustand.winkelmodus = 0;
    // The limits of the label position follow from the drawing size, twice its width or height in
    // each direction: 400 gives -800 to 800 and 300 gives -600 to 600. The size must therefore be
    // set before values are typed.
    global.zeichnungsbreite = 400;
    global.zeichnungshoehe = 300;
    massstatus.textx = 1;
    TVermassung dialog;
    dialog.show();
    klicken(dialog.RadioButton[8]);
    struct Fall
    {
        TFSpinEdit *feld;
        const char *text;
        float erwartet;
    };
    // -5000 stops at -800 and 700 at 600, while 300 and -42,5 pass unchanged. The same "-1" is
    // kept by edit2 but raised to 0 by edit1, and edit5 cuts 40 down to 25, so the limits belong
    // to each field and not to the field type.
    for (const Fall &f : {Fall{dialog.HorVerschiebung_edit, "300", 300.0f},
                          Fall{dialog.HorVerschiebung_edit, "-5000", -800.0f},
                          Fall{dialog.VertVerschiebung_edit, "-42,5", -42.5f},
                          Fall{dialog.VertVerschiebung_edit, "700", 600.0f},
                          Fall{dialog.edit2, "-1", -1.0f},
                          Fall{dialog.edit1, "-1", 0.0f},
                          Fall{dialog.edit5, "40", 25.0f}}) {
        SCOPED_TRACE(f.feld->objectName().toStdString() + " " + f.text);
        eintippen(f.feld, QString::fromUtf8(f.text));
        EXPECT_FLOAT_EQ(f.feld->Value(), f.erwartet);
    }
}

TEST_F(Vermassungsdialog, ProfilGespeichertUndGeladenGleichtDemStil)
{
    Meldungsskript meldungen;
    TVermassung quelle;
    quelle.show();
    // One button is chosen from each of three groups, and boxes, numbers, texts and lists follow,
    // so that the profile differs from a fresh dialog in every kind of control.
    klicken(quelle.RadioButton[3]);
    klicken(quelle.RadioButton[6]);
    klicken(quelle.RadioButton[10]);
    for (int n : {1, 7, 13, 16, 20, 23})
        quelle.CheckBox[size_t(n)]->setChecked(true);
    eintippen(quelle.edit1, QStringLiteral("3,5"));
    eintippen(quelle.edit4, QStringLiteral("1,414"));
    quelle.Edit9->setText(QStringLiteral("ca. "));
    quelle.Edit7->setText(QStringLiteral("+0,5"));
    quelle.ComboBox7->setCurrentIndex(12);
    quelle.ComboBox6->setCurrentIndex(80);
    quelle.radiogroup2setzen(1);
    quelle.ComboBox2->setEditText(QStringLiteral("Werkplan"));
    EXPECT_TRUE(quelle.Speicherbutton->isEnabled());
    klicken(quelle.Speicherbutton);
    // A successful save is silent; any message box would be recorded here.
    EXPECT_TRUE(meldungen.meldungen().empty());
    EXPECT_EQ(massprofilnamen(), QStringList{QStringLiteral("Werkplan")});
    // The same name in other letters adds no second item.
    quelle.ComboBox2->setEditText(QStringLiteral("WERKPLAN"));
    klicken(quelle.Speicherbutton);
    // The second save finds the existing file regardless of case and replaces it, so the list must
    // not grow either.
    EXPECT_EQ(quelle.ComboBox2->count(), 1);

    TVermassung ziel;
    ziel.show();
    ASSERT_EQ(ziel.ComboBox2->count(), 1);
    // The lower-case name has to lead to the file saved as "Werkplan", since massprofilpfad()
    // returns the path of an existing file.
    ASSERT_TRUE(ziel.laden(massprofilpfad(QStringLiteral("werkplan"))));
    EXPECT_TRUE(ziel.profilbilden() == quelle.profilbilden());
    // This is checked before OK is pressed: the loaded button changes massvorgaben immediately,
    // while the other settings are checked only after OK.
    EXPECT_EQ(massvorgaben.masslinienende, 2) << "the terminator button acts at once";

    // OK makes the loaded profile the current settings.
    klicken(ziel.Button1);
    EXPECT_EQ(massvorgaben.masslinienende, 2);
    EXPECT_EQ(massvorgaben.masstextlage, 1);
    EXPECT_EQ(massvorgaben.massnachkommastellen, 1);
    EXPECT_EQ(massvorgaben.masslinienueberstand, 3.5f);
    EXPECT_EQ(massvorgaben.masslinienstift, 12);
    // The list index is not the style number: index 80 ends up as line style 41. The pen list
    // above does map directly, 12 to 12.
    EXPECT_EQ(massvorgaben.masslinienstil, 41);
    EXPECT_EQ(massvorgaben.masskotendarstellung, 1);
    EXPECT_EQ(massvorgaben.vortext, QStringLiteral("ca. "));
    // The text style is a set of bits. The checked boxes contribute 1 and 16, so the stored value
    // is 17.
    EXPECT_EQ(massvorgaben.masstextstil, 1 | 16);
}

TEST_F(Vermassungsdialog, BeschaedigtesProfilUndFalscheNamenAendernNichts)
{
    Meldungsskript meldungen;
    TVermassung dialog;
    dialog.show();
    const Tmassprofil vorher = dialog.profilbilden();

    QFile f(massprofilordner() + QStringLiteral("/Kaputt.ZEB"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The second line, -1, is a valid "on" for the oblique stroke and would set the terminator to
    // 1. The fourth line is no truth value, so the file must be refused as a whole; the terminator
    // still being 0 at the end proves that line two was not applied early.
    f.write("0\r\n-1\r\n0\r\nabc\r\n");
    f.close();
    dialog.show();
    // The file was created after the dialog was built, so the list is filled again by hand.
    dialog.ComboBox2->clear();
    dialog.ComboBox2->addItems(massprofilnamen());
    dialog.ComboBox2->setCurrentIndex(0);
    // Qt reports activated only for a choice made by the user and not for setCurrentIndex(), so
    // the handler is called directly.
    dialog.ComboBox2Click();
    ASSERT_EQ(meldungen.meldungen().size(), 1u);
    EXPECT_TRUE(meldungen.texte()[0].contains(QStringLiteral("\"Kaputt\" ist beschädigt")));
    EXPECT_TRUE(dialog.profilbilden() == vorher);
    EXPECT_EQ(massvorgaben.masslinienende, 0) << "no terminator rule ran";

    for (const char *name : {"../ausserhalb", "unter/ordner"}) {
        SCOPED_TRACE(name);
        dialog.ComboBox2->setEditText(QString::fromUtf8(name));
        klicken(dialog.Speicherbutton);
        EXPECT_TRUE(meldungen.texte().last().contains(QStringLiteral("ist ungültig")));
    }
    // The first name would lead to the folder above the profile folder and the second into a
    // subfolder. Neither may leave a trace on disk, besides being reported.
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(massprofilordner()).absolutePath() + QStringLiteral("/ausserhalb.zeb")));
    EXPECT_FALSE(QFileInfo::exists(massprofilordner() + QStringLiteral("/unter")));
    EXPECT_EQ(massprofilnamen(), QStringList{QStringLiteral("Kaputt")});
}

// "Speichern..." and "Laden..." reach files chosen in the file dialogs; a
// loaded profile counts as set in every field, the texts before and after the
// figure stay undetermined.
TEST_F(Vermassungsdialog, ProfilUeberDateidialoge)
{
    QTemporaryDir ordner;
    const QString datei = ordner.path() + QStringLiteral("/Anderswo");
    Meldungsskript meldungen;
    // The first answer serves the save dialog and has no extension, so the file checked below
    // exists only if ".zeb" was appended. The second serves the load dialog with the full name.
    Dateiwahlskript wahl{{datei}, {datei + QStringLiteral(".zeb")}};
    TVermassung quelle;
    quelle.show();
    eintippen(quelle.edit3, QStringLiteral("7,5"));
    klicken(quelle.Button7);
    ASSERT_TRUE(QFileInfo::exists(datei + QStringLiteral(".zeb")));
    EXPECT_EQ(wahl.anfragen()[0].titel, QStringLiteral("Bemaßungseinstellungen speichern"));

    const int32_t a = strecke(100, 0);
    // The selection is made only after the first dialog has saved. The second dialog therefore
    // opens with undetermined fields, even though just one dimension is selected.
    waehlen({a});
    TVermassung ziel;
    ziel.show();
    EXPECT_TRUE(TVermassung::silbern(ziel.edit3));
    klicken(ziel.Button6);
    EXPECT_EQ(wahl.anfragen()[1].titel, QStringLiteral("Bemaßungseinstellungen laden"));
    EXPECT_FLOAT_EQ(ziel.edit3->Value(), 7.5f);
    // A loaded value must count as touched; a field still silver would be passed over when the
    // values are transferred.
    EXPECT_FALSE(TVermassung::silbern(ziel.edit3));
    EXPECT_EQ(ziel.CheckBox[16]->checkState(), Qt::PartiallyChecked);
    EXPECT_TRUE(meldungen.meldungen().empty());
}

// The font line: empty = "Arial", one or two characters = an item index of
// older profiles (a text that is no number leaves the font), else the name.
TEST_F(Vermassungsdialog, SchriftzeileDesProfils)
{
    TVermassung dialog;
    dialog.show();
    // The cases use indices up to 3, so the machine must offer at least four fonts.
    ASSERT_GE(dialog.ComboBox3->count(), 4);
    const QString vierte = dialog.ComboBox3->itemText(3);
    struct Fall
    {
        QString zeile;
        int vorher;
        int erwartet;
    };
    // From item 0, "3" selects item 3; "xy" has two characters but is no number, so item 1 stays.
    // An unknown name clears the choice to -1. For the empty line the expected index is looked up,
    // as the position of Arial depends on the installed fonts; findText() gives -1 if it is
    // absent.
    for (const Fall &f : {Fall{QStringLiteral("3"), 0, 3}, Fall{QStringLiteral("xy"), 1, 1},
                          Fall{vierte, 0, 3}, Fall{QStringLiteral("Keine solche Schrift"), 2, -1},
                          Fall{QString(), 2, dialog.ComboBox3->findText(QStringLiteral("Arial"), Qt::MatchFixedString)}}) {
        SCOPED_TRACE(f.zeile.toStdString());
        dialog.ComboBox3->setCurrentIndex(f.vorher);
        // Starting from the dialog's own state leaves everything but the font line as it is.
        Tmassprofil p = dialog.profilbilden();
        p.schrift = f.zeile;
        dialog.profilsetzen(p);
        EXPECT_EQ(dialog.ComboBox3->currentIndex(), f.erwartet);
    }
}

// A press on a colour field opens the colour dialog with the field's colour;
// the background field sets the text background at once, cancel keeps it.
TEST_F(Vermassungsdialog, FarbfelderOeffnenDenFarbdialog)
{
    TVermassung dialog;
    dialog.show();
    QColor vorgabe;
    // The callbacks answer the dialogs in order: the first accepts a new colour, the second
    // cancels. The cast to a reference throws if anything but a colour dialog opens.
    Formskript skript{[&](QDialog &d) {
                          auto &f = dynamic_cast<QColorDialog &>(d);
                          vorgabe = f.currentColor();
                          f.setCurrentColor(QColor(10, 20, 30));
                          return int(QDialog::Accepted);
                      },
                      Formskript::ergebnis(QDialog::Rejected)};
    zeigen(dialog.Shape3);
    QTest::mousePress(dialog.Shape3, Qt::LeftButton);
    EXPECT_EQ(vorgabe, QColor(255, 255, 255));
    // Red occupies the lowest byte: 10 + 20 * 256 + 30 * 65536 = 1971210, or 0x1E140A. Red and
    // blue would be swapped if QRgb order were used.
    EXPECT_EQ(dialog.farbe3, 10u | 20u << 8 | 30u << 16);
    EXPECT_EQ(massvorgaben.masshintergrundfarbe, dialog.farbe3);
    zeigen(dialog.Shape2);
    QTest::mousePress(dialog.Shape2, Qt::LeftButton);
    EXPECT_EQ(dialog.farbe2, massvorgaben.editfarbe) << "cancelled";
    // Two recorded titles prove that the second dialog really opened; without this, an unchanged
    // farbe2 could also mean that the press did nothing.
    EXPECT_EQ(skript.formen(), (QStringList{QStringLiteral("Farbauswahl"), QStringLiteral("Farbauswahl")}));
}

// "Löschen" in the information mode deletes the picked dimension undoably.
TEST_F(Vermassungsdialog, LoeschenEntferntDasGewaehlteMass)
{
    strecke(50, 0);
    const int32_t a = strecke(100, 20);
    waehlen({a});
    global.gewaehltesobjekt = a;
    vermassungszustand.einstellungsmodus = 0;
    vermassungszustand.winkelmodus = 0;
    TVermassung dialog;
    dialog.show();
    ASSERT_FALSE(dialog.SpeedButton2->isHidden());
    klicken(dialog.SpeedButton2);
    // The dialog closes with the result of a cancel, yet the deletion stays in force until the
    // undo below.
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(lebende().size(), 1u);
    undoausfuehren();
    EXPECT_EQ(lebende().size(), 2u);
}

} // namespace
