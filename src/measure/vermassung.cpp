/*
 * Runs the dimension dialog in two modes held in vermassungszustand.einstellungsmodus: 1 edits the
 * settings for new dimensions in massvorgaben or applies chosen values to a selection, and 0 edits
 * one picked dimension loaded in massstatus. The constructor builds and wires the controls,
 * FormShow fills them at the first showing, and einstellungenuebernehmen copies them to
 * massvorgaben, from where anwenden and Button1Click pass them on. With a selection, a control may
 * be undetermined (grey box, silver text, empty choice) and its value must not reach the objects.
 * massvorgaben doubles as a transfer buffer, so Button1Click and done put back what applying to
 * objects overwrote.
 */
#include "measure/vermassung.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "kernel/auswahl/auswahlauswertung.h"
#include "kernel/bearbeitung/attributzuweisung.h"
#include "kernel/bemassung/bemassung.h"
#include "kernel/bemassung/masse.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/linienstilposition.h"
#include "kernel/speicher/meldewege.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/stiftliste.h"
#include "kernel/speicher/undo.h"
#include "platform/dateiwahl.h"
#include "platform/formlauf.h"
#include "platform/hilfe.h"
#include "platform/meldung.h"
#include "platform/runden.h"
#include "platform/steuerelemente/fspinedit.h"
#include "platform/steuerelemente/zahlfeldauswertung.h"
#include "platform/zahlen.h"
#include "platform/zustandsanmeldung.h"

TVermassungszustand vermassungszustand;
static const Zustandsanmeldung vermassungszustandanmeldung(vermassungszustand);

namespace {

const QColor silber(192, 192, 192);

// Rows of the line style list. A row number is not a style number: massvorgaben keeps the style
// and a profile keeps the row, so values for massvorgaben must pass through
// listenpositionzulinienstil and linienstilzulistenposition.
constexpr int linienstileintraege = 87;

// Colours are kept with red in the lowest byte: 0xFF8000 is red 0, green 128, blue 255.
QColor farbezuqcolor(uint32_t f)
{
    return QColor(int(f & 0xFF), int((f >> 8) & 0xFF), int((f >> 16) & 0xFF));
}

// A grey, undetermined box counts as 0 here. Where that difference matters, as in anwenden,
// checkState must be asked as well.
uint8_t gesetzt(const QCheckBox *b)
{
    return b->checkState() == Qt::Checked ? 1 : 0;
}

} // namespace

// Creates the controls without values; those come from FormShow. The signals are connected at the
// end, after the lists are filled, so no handler runs while controls are still missing.
TVermassung::TVermassung(QWidget *besitzer) : QDialog(besitzer)
{
    setObjectName(QStringLiteral("vermassung"));
    setWindowTitle(QStringLiteral("Bemaßung"));

    // The number is the array index, the suffix of the object name and, through the button groups,
    // the button id. FormShow, profilsetzen and einstellungenuebernehmen rely on it, so
    // renumbering a button changes what gets stored. The widget gets its parent when it is put
    // into a layout that belongs to one.
    auto knopf = [this](int n, const QString &text) {
        RadioButton[size_t(n)] = new QRadioButton(text);
        RadioButton[size_t(n)]->setObjectName(QStringLiteral("RadioButton%1").arg(n));
        return RadioButton[size_t(n)];
    };
    auto box = [this](int n, const QString &text) {
        CheckBox[size_t(n)] = new QCheckBox(text);
        CheckBox[size_t(n)]->setObjectName(QStringLiteral("CheckBox%1").arg(n));
        return CheckBox[size_t(n)];
    };
    auto zahl = [this](const QString &name, double min, double max, int stellen) {
        auto *f = new TFSpinEdit;
        f->setObjectName(name);
        f->setMinValue(min);
        f->setMaxValue(max);
        f->setPrecision(stellen);
        f->setIncrement(0.5);
        f->installEventFilter(this);
        return f;
    };
    auto zeile = [](const QString &name) {
        auto *e = new QLineEdit;
        e->setObjectName(name);
        return e;
    };
    auto liste = [](const QString &name) {
        auto *c = new QComboBox;
        c->setObjectName(name);
        return c;
    };
    auto schalter = [this](const QString &name, const QString &text) {
        auto *b = new QPushButton(text);
        b->setObjectName(name);
        // Push buttons in a QDialog are auto-default unless told otherwise, and Enter would then
        // press the one with the focus; here Enter goes to Button1, the default set below.
        b->setAutoDefault(false);
        return b;
    };
    auto farbfeld = [](const QString &name) {
        auto *f = new QFrame;
        f->setObjectName(name);
        f->setFrameShape(QFrame::Box);
        f->setFixedSize(24, 16);
        f->setAutoFillBackground(true);
        return f;
    };
    auto gruppe = [](const QString &titel) { return new QGroupBox(titel); };

    for (int n = 1; n <= 25; ++n)
        CheckBox[size_t(n)] = nullptr;

    // --- page "Grundeinstellungen"
    auto *grund = new QWidget;
    grund->setObjectName(QStringLiteral("Grundeinstellungen"));
    auto *grundlayout = new QGridLayout(grund);

    auto *lage = gruppe(QStringLiteral(" Maßzahlposition "));
    auto *lagelayout = new QGridLayout(lage);
    lagegruppe = new QButtonGroup(this);
    const QStringList lagetexte{QStringLiteral("oberhalb der Maßlinie"), QStringLiteral("auf der Maßlinie"),
                                QStringLiteral("unterhalb der Maßlinie"), QStringLiteral("manuell positioniert")};
    // Buttons 5 to 7 stand for masstextlage 0 to 2, button 8 for masstextmanuell.
    for (int n = 5; n <= 8; ++n) {
        lagegruppe->addButton(knopf(n, lagetexte[n - 5]), n);
        lagelayout->addWidget(RadioButton[size_t(n)], n - 5, 0, 1, 3);
    }
    lagelayout->addWidget(box(14, QStringLiteral("bei Platzmangel nach rechts")), 4, 0, 1, 3);
    lagelayout->addWidget(new QLabel(QStringLiteral("Manuelle Position:")), 5, 0, 1, 3);
    // Wide provisional limits; FormShow sets them from the size of the drawing.
    HorVerschiebung_edit = zahl(QStringLiteral("HorVerschiebung_edit"), -1e7, 1e7, 2);
    VertVerschiebung_edit = zahl(QStringLiteral("VertVerschiebung_edit"), -1e7, 1e7, 2);
    lagelayout->addWidget(new QLabel(QStringLiteral("horizontal:")), 6, 0);
    lagelayout->addWidget(HorVerschiebung_edit, 6, 1);
    lagelayout->addWidget(new QLabel(QStringLiteral("vertikal:")), 7, 0);
    lagelayout->addWidget(VertVerschiebung_edit, 7, 1);
    for (int i = 0; i < 2; ++i) {
        positionseinheiten[size_t(i)] = new QLabel(QStringLiteral("mm"));
        lagelayout->addWidget(positionseinheiten[size_t(i)], 6 + i, 2);
    }
    grundlayout->addWidget(lage, 0, 0);

    auto *format = gruppe(QStringLiteral("Maßzahl"));
    auto *formatlayout = new QGridLayout(format);
    formatgruppe = new QButtonGroup(this);
    const QStringList formattexte{QStringLiteral("ohne Nachkommastellen (1)"),
                                  QStringLiteral("eine Nachkommastelle (1,0)"),
                                  QStringLiteral("zwei Nachkommastellen (1,00)"),
                                  QStringLiteral("drei Nachkommastellen (1,000)"),
                                  QStringLiteral("architektengerechte Darstellung")};
    // Button n stands for massnachkommastellen n - 9, so 9 to 12 are 0 to 3 decimals and 13 is the
    // architectural format 4.
    for (int n = 9; n <= 13; ++n) {
        formatgruppe->addButton(knopf(n, formattexte[n - 9]), n);
        formatlayout->addWidget(RadioButton[size_t(n)], n - 9, 0, 1, 4);
    }
    formatlayout->addWidget(box(18, QStringLiteral("Keine Nullen anhängen")), 5, 0, 1, 4);
    Edit6 = zeile(QStringLiteral("Edit6"));
    Label25 = new QLabel(QStringLiteral("mm"));
    formatlayout->addWidget(new QLabel(QStringLiteral("Wert:")), 6, 0);
    formatlayout->addWidget(Edit6, 6, 1);
    formatlayout->addWidget(Label25, 6, 2);
    formatlayout->addWidget(box(24, QStringLiteral("+BG")), 6, 3);
    CheckBox[24]->setToolTip(QStringLiteral("Bezugsgröße addieren"));
    Shape2 = farbfeld(QStringLiteral("Shape2"));
    Shape2->setToolTip(QStringLiteral("Farbe für editierte Maßzahlen"));
    formatlayout->addWidget(new QLabel(QStringLiteral("Farbe : ")), 7, 0);
    formatlayout->addWidget(Shape2, 7, 1);
    formatlayout->addWidget(box(3, QStringLiteral("drucken")), 7, 2);
    CheckBox[3]->setToolTip(QStringLiteral("Editierte Maßzahl in der ausgewählten Farbe drucken"));
    grundlayout->addWidget(format, 0, 1);

    auto *masstext = gruppe(QStringLiteral("Maßtext"));
    auto *textlayout = new QGridLayout(masstext);
    textlayout->addWidget(box(10, QStringLiteral("Maßeinheit anzeigen")), 0, 0, 1, 2);
    textlayout->addWidget(box(12, QStringLiteral("Dezimaldarstellung englischer Einheiten")), 1, 0, 1, 2);
    textlayout->addWidget(box(6, QStringLiteral("Zeichen \"R\" bei Radienbemaßung")), 2, 0, 1, 2);
    textlayout->addWidget(box(7, QStringLiteral("Zeichen \"D\" bei Durchmesserbemaßung")), 3, 0, 1, 2);
    textlayout->addWidget(box(8, QStringLiteral("Zeichen \"Ø\" bei Durchmesserbemaßung")), 4, 0, 1, 2);
    textlayout->addWidget(box(9, QStringLiteral("Gradzeichen bei Winkelbemaßung")), 5, 0, 1, 2);
    textlayout->addWidget(box(13, QStringLiteral("Zeichen \"M\" vor der Maßzahl")), 6, 0, 1, 2);
    Edit9 = zeile(QStringLiteral("Edit9"));
    Edit9->setToolTip(QStringLiteral("Text vor der Maßzahl"));
    Edit10 = zeile(QStringLiteral("Edit10"));
    Edit10->setToolTip(QStringLiteral("Text hinter der Maßzahl"));
    textlayout->addWidget(box(16, QString()), 7, 0);
    textlayout->addWidget(Edit9, 7, 1);
    textlayout->addWidget(box(17, QString()), 8, 0);
    textlayout->addWidget(Edit10, 8, 1);
    grundlayout->addWidget(masstext, 1, 0);

    auto *toleranz = gruppe(QStringLiteral("Toleranzangaben"));
    auto *tollayout = new QGridLayout(toleranz);
    Edit7 = zeile(QStringLiteral("Edit7"));
    Edit8 = zeile(QStringLiteral("Edit8"));
    Edit7->installEventFilter(this);
    tollayout->addWidget(new QLabel(QStringLiteral("obere Toleranzangabe:")), 0, 0);
    tollayout->addWidget(Edit7, 0, 1);
    tollayout->addWidget(new QLabel(QStringLiteral("untere Toleranzangabe:")), 1, 0);
    tollayout->addWidget(Edit8, 1, 1);
    tollayout->addWidget(box(1, QStringLiteral("Zeichen ± vor einzeiligen Toleranzen")), 2, 0, 1, 2);
    tollayout->addWidget(box(2, QStringLiteral("einzeilige Toleranzangaben nicht hochstellen")), 3, 0, 1, 2);
    tollayout->addWidget(box(11, QStringLiteral("Zeichen ~ vor der Maßzahl")), 4, 0, 1, 2);
    grundlayout->addWidget(toleranz, 1, 1);

    // --- page "Erweiterte Einstellungen"
    auto *erweitert = new QWidget;
    auto *erwlayout = new QGridLayout(erweitert);

    auto *linien = gruppe(QStringLiteral("Linien"));
    auto *linienlayout = new QGridLayout(linien);
    edit1 = zahl(QStringLiteral("edit1"), 0, 25, 1);
    FSpinEdit2 = zahl(QStringLiteral("FSpinEdit2"), 0, 25, 1);
    edit2 = zahl(QStringLiteral("edit2"), -1, 25, 1);
    edit2->setToolTip(QStringLiteral("Bei Eingabe von -1 verläuft die Maßhilfslinie bis zum Messpunkt"));
    edit3 = zahl(QStringLiteral("edit3"), 0, 25, 1);
    const QStringList linientexte{QStringLiteral("Überstand der Maßlinien:"),
                                  QStringLiteral("Abstand der Maßlinien bei Mehrfachbemaßungen:"),
                                  QStringLiteral("Länge der Maßhilfslinien:"),
                                  QStringLiteral("Überstand der Maßhilfslinien:")};
    const std::array<TFSpinEdit *, 4> linienfelder{edit1, FSpinEdit2, edit2, edit3};
    for (int i = 0; i < 4; ++i) {
        linienlayout->addWidget(new QLabel(linientexte[i]), i, 0);
        linienlayout->addWidget(linienfelder[size_t(i)], i, 1);
        linienlayout->addWidget(new QLabel(QStringLiteral("mm")), i, 2);
    }
    erwlayout->addWidget(linien, 0, 0);

    auto *stifte = gruppe(QStringLiteral("Stifte && Linienstil"));
    auto *stiftlayout = new QGridLayout(stifte);
    ComboBox7 = liste(QStringLiteral("ComboBox7"));
    Combobox4 = liste(QStringLiteral("Combobox4"));
    ComboBox1 = liste(QStringLiteral("ComboBox1"));
    ComboBox6 = liste(QStringLiteral("ComboBox6"));
    Shape1 = farbfeld(QStringLiteral("Shape1"));
    stiftlayout->addWidget(new QLabel(QStringLiteral("Maßlinien:")), 0, 0);
    stiftlayout->addWidget(ComboBox7, 0, 1);
    stiftlayout->addWidget(new QLabel(QStringLiteral("Maßhilfslinien:")), 1, 0);
    stiftlayout->addWidget(Combobox4, 1, 1);
    stiftlayout->addWidget(new QLabel(QStringLiteral("Maßbegrenzungen:")), 2, 0);
    stiftlayout->addWidget(ComboBox1, 2, 1);
    stiftlayout->addWidget(new QLabel(QStringLiteral("Farbe : ")), 3, 0);
    stiftlayout->addWidget(Shape1, 3, 1);
    stiftlayout->addWidget(new QLabel(QStringLiteral("Linienstil:")), 4, 0);
    stiftlayout->addWidget(ComboBox6, 4, 1);
    erwlayout->addWidget(stifte, 0, 1);

    Winkel_groupBox = gruppe(QStringLiteral(" Winkelbemaßung "));
    Winkel_groupBox->setObjectName(QStringLiteral("Winkel_groupBox"));
    auto *winkellayout = new QGridLayout(Winkel_groupBox);
    edit5 = zahl(QStringLiteral("edit5"), 1, 25, 1);
    winkellayout->addWidget(new QLabel(QStringLiteral("Größe des Winkelsymbols:")), 0, 0);
    winkellayout->addWidget(edit5, 0, 1);
    winkellayout->addWidget(box(19, QStringLiteral("waagerechte Maßzahl wenn möglich")), 1, 0, 1, 2);
    erwlayout->addWidget(Winkel_groupBox, 1, 0);

    Kotengroupbox = gruppe(QStringLiteral("Koten"));
    Kotengroupbox->setObjectName(QStringLiteral("Kotengroupbox"));
    auto *kotenlayout = new QGridLayout(Kotengroupbox);
    RadioGroup2 = gruppe(QStringLiteral("Darstellung"));
    RadioGroup2->setObjectName(QStringLiteral("RadioGroup2"));
    kotengruppe = new QButtonGroup(this);
    auto *rg2layout = new QVBoxLayout(RadioGroup2);
    // The ids 0 and 1 are the values of masskotendarstellung; with neither chosen the group
    // reports -1.
    for (int i = 0; i < 2; ++i) {
        auto *r = new QRadioButton(i == 0 ? QStringLiteral("als Dreieck") : QStringLiteral("als Fadenkreuz"));
        kotengruppe->addButton(r, i);
        rg2layout->addWidget(r);
    }
    FSpinEdit4 = zahl(QStringLiteral("FSpinEdit4"), 1, 25, 2);
    FSpinEdit3 = zahl(QStringLiteral("FSpinEdit3"), -1e7, 1e7, 3);
    Label46 = new QLabel(QStringLiteral("mm"));
    kotenlayout->addWidget(RadioGroup2, 0, 0, 1, 3);
    kotenlayout->addWidget(new QLabel(QStringLiteral("Größe des Symbols:")), 1, 0);
    kotenlayout->addWidget(FSpinEdit4, 1, 1);
    kotenlayout->addWidget(new QLabel(QStringLiteral("Bezugsgröße:")), 2, 0);
    kotenlayout->addWidget(FSpinEdit3, 2, 1);
    kotenlayout->addWidget(Label46, 2, 2);
    erwlayout->addWidget(Kotengroupbox, 1, 1);

    auto *texte = gruppe(QStringLiteral("Texte"));
    auto *textelayout = new QGridLayout(texte);
    ComboBox3 = liste(QStringLiteral("ComboBox3"));
    mastexthoehe = zahl(QStringLiteral("mastexthoehe"), 1, 25, 2);
    toleranztexthoehe = zahl(QStringLiteral("toleranztexthoehe"), 1, 25, 2);
    FSpinEdit1 = zahl(QStringLiteral("FSpinEdit1"), 6, 36, 0);
    Shape3 = farbfeld(QStringLiteral("Shape3"));
    textelayout->addWidget(new QLabel(QStringLiteral("Font:")), 0, 0);
    textelayout->addWidget(ComboBox3, 0, 1, 1, 3);
    textelayout->addWidget(box(20, QStringLiteral("Fett")), 1, 0);
    textelayout->addWidget(box(21, QStringLiteral("Kursiv")), 1, 1);
    textelayout->addWidget(box(22, QStringLiteral("Unterstrichen")), 1, 2);
    textelayout->addWidget(box(23, QStringLiteral(" Hintergrund")), 2, 0);
    textelayout->addWidget(Shape3, 2, 1);
    textelayout->addWidget(new QLabel(QStringLiteral("Maßtexthöhe:")), 3, 0);
    textelayout->addWidget(mastexthoehe, 3, 1);
    textelayout->addWidget(new QLabel(QStringLiteral("Toleranztexthöhe:")), 4, 0);
    textelayout->addWidget(toleranztexthoehe, 4, 1);
    textelayout->addWidget(box(4, QStringLiteral("Texthöhen maßstabsabhängig")), 5, 0, 1, 3);
    textelayout->addWidget(new QLabel(QStringLiteral("Messtexte:")), 6, 0);
    textelayout->addWidget(FSpinEdit1, 6, 1);
    textelayout->addWidget(new QLabel(QStringLiteral("Pixel")), 6, 2);
    erwlayout->addWidget(texte, 2, 0);

    auto *begrenzung = gruppe(QStringLiteral(" Maßlinienbegrenzungen "));
    auto *beglayout = new QGridLayout(begrenzung);
    begrenzungsgruppe = new QButtonGroup(this);
    const QStringList begtexte{QStringLiteral("Pfeil"), QStringLiteral("Schrägstrich"), QStringLiteral("Kreis"),
                               QStringLiteral("ohne")};
    // Button n stands for masslinienende n - 1 and fills a grid of two columns: button 3 lands in
    // row 1, column 0.
    for (int n = 1; n <= 4; ++n) {
        begrenzungsgruppe->addButton(knopf(n, begtexte[n - 1]), n);
        beglayout->addWidget(RadioButton[size_t(n)], (n - 1) / 2, (n - 1) % 2);
    }
    edit4 = zahl(QStringLiteral("edit4"), 0, 25, 3);
    beglayout->addWidget(new QLabel(QStringLiteral("Größe:")), 2, 0);
    beglayout->addWidget(edit4, 2, 1);
    beglayout->addWidget(box(5, QStringLiteral("gefüllt zeichnen")), 3, 0, 1, 2);
    beglayout->addWidget(box(15, QStringLiteral("auch beim Messen verwenden")), 4, 0, 1, 2);
    erwlayout->addWidget(begrenzung, 2, 1);

    Eigenschaften_groupbox = gruppe(QStringLiteral(" Eigenschaften "));
    Eigenschaften_groupbox->setObjectName(QStringLiteral("Eigenschaften_groupbox"));
    EbenenBox = liste(QStringLiteral("EbenenBox"));
    (new QVBoxLayout(Eigenschaften_groupbox))->addWidget(EbenenBox);
    erwlayout->addWidget(Eigenschaften_groupbox, 3, 0);
    erwlayout->addWidget(box(25, QStringLiteral("Maßlinie ausblenden")), 3, 1);

    PageControl1 = new QTabWidget;
    PageControl1->addTab(grund, QStringLiteral("Grundeinstellungen"));
    PageControl1->addTab(erweitert, QStringLiteral("Erweiterte Einstellungen"));

    Button1 = schalter(QStringLiteral("Button1"), QStringLiteral("&OK"));
    Button1->setDefault(true);
    Button2 = schalter(QStringLiteral("Button2"), QStringLiteral("A&bbrechen"));
    Button4 = schalter(QStringLiteral("Button4"), QStringLiteral("&Hilfe"));
    Button5 = schalter(QStringLiteral("Button5"), QStringLiteral("&Übertragen"));
    SpeedButton2 = schalter(QStringLiteral("SpeedButton2"), QStringLiteral("X"));
    SpeedButton2->setToolTip(QStringLiteral("Löschen"));
    auto *knoepfe = new QVBoxLayout;
    for (QPushButton *b : {Button1, Button2, Button4, Button5})
        knoepfe->addWidget(b);
    knoepfe->addStretch();
    knoepfe->addWidget(SpeedButton2);

    ComboBox2 = liste(QStringLiteral("ComboBox2"));
    ComboBox2->setEditable(true);
    ComboBox2->setToolTip(QStringLiteral("Bemaßungsprofile auswählen (wird autoamtisch geladen)"));
    Speicherbutton = schalter(QStringLiteral("Speicherbutton"), QStringLiteral("Speichern"));
    Button6 = schalter(QStringLiteral("Button6"), QStringLiteral("Laden..."));
    Button6->setToolTip(QStringLiteral("Einstellungen laden"));
    Button7 = schalter(QStringLiteral("Button7"), QStringLiteral("Speichern..."));
    Button7->setToolTip(QStringLiteral("Einstellungen speichern"));
    auto *profilzeile = new QHBoxLayout;
    profilzeile->addWidget(new QLabel(QStringLiteral("Profilname:")));
    profilzeile->addWidget(ComboBox2, 1);
    profilzeile->addWidget(Speicherbutton);
    profilzeile->addWidget(Button6);
    profilzeile->addWidget(Button7);

    auto *oben = new QHBoxLayout;
    oben->addWidget(PageControl1, 1);
    oben->addLayout(knoepfe);
    auto *ganz = new QVBoxLayout(this);
    ganz->addLayout(oben);
    ganz->addLayout(profilzeile);

    // Pens: "Haarlinie" and pens 1..24 as in the main window's pen list.
    for (QComboBox *c : {ComboBox1, Combobox4, ComboBox7})
        for (int n = 0; n < massprofilstiftanzahl; ++n)
            c->addItem(stiftlisteneintrag(n));
    for (int i = 0; i < linienstileintraege; ++i)
        ComboBox6->addItem(QStringLiteral("Linienstil %1").arg(listenpositionzulinienstil(i)));
    QStringList schriften = QFontDatabase::families();
    schriften.sort(Qt::CaseInsensitive);
    ComboBox3->addItems(schriften);

    // Rules between controls.
    for (int n = 1; n <= 4; ++n)
        connect(RadioButton[size_t(n)], &QRadioButton::clicked, this,
                [n] { massvorgaben.masslinienende = uint8_t(n - 1); });
    // clicked is not emitted by setChecked, so FormShow can show a value without running this
    // handler; profilsetzen emits it by hand. The setting changes at once, before OK, which is why
    // FormShow keeps the earlier value.
    connect(CheckBox[14], &QCheckBox::clicked, this,
            [this] { massvorgaben.platzmangelrechts = gesetzt(CheckBox[14]); });
    for (int n = 9; n <= 13; ++n)
        connect(RadioButton[size_t(n)], &QRadioButton::toggled, this, [this] { formatklick(); });
    connect(RadioButton[8], &QRadioButton::toggled, this, [this] { manuellklick(); });
    for (int n = 5; n <= 7; ++n)
        connect(RadioButton[size_t(n)], &QRadioButton::clicked, this, [this] {
            // manuellklick has just hidden box 14, since toggled comes before clicked; choosing an
            // automatic place in the settings mode brings it back.
            if (vermassungszustand.einstellungsmodus == 1)
                CheckBox[14]->setVisible(true);
        });
    // A new text set in code takes the mark off too, so code that wants this field silver must
    // mark it after filling it.
    connect(Edit8, &QLineEdit::textChanged, this, [this] { silbernsetzen(Edit8, false); });
    connect(FSpinEdit3, &TFSpinEdit::OnChange, this, [this] { silbernsetzen(FSpinEdit3, false); });
    connect(FSpinEdit4, &TFSpinEdit::OnChange, this, [this] { silbernsetzen(FSpinEdit4, false); });
    // Leaving a number field evaluates and clamps it within its own limits
    // (the manual position fields within the drawing's extent).
    for (TFSpinEdit *f : {edit1, edit2, edit3, edit4, FSpinEdit2, edit5, mastexthoehe, toleranztexthoehe,
                          HorVerschiebung_edit, VertVerschiebung_edit})
        connect(f, &TFSpinEdit::OnExit, this, [f] { spinfeldauswerten(f, f->MinValue(), f->MaxValue()); });

    // The work comes before accept, because accept calls done, which returns some settings to
    // their earlier values and must have the last word.
    connect(Button1, &QPushButton::clicked, this, [this] {
        Button1Click();
        accept();
    });
    connect(Button2, &QPushButton::clicked, this, [this] {
        Button2Click();
        reject();
    });
    connect(Button5, &QPushButton::clicked, this, [this] { Button5Click(); });
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    connect(SpeedButton2, &QPushButton::clicked, this, [this] { SpeedButton2Click(); });
    for (QFrame *f : {Shape1, Shape2, Shape3})
        f->installEventFilter(this);
    connect(ComboBox2, &QComboBox::activated, this, [this] { ComboBox2Click(); });
    connect(ComboBox2, &QComboBox::editTextChanged, this, [this] { ComboBox2Change(); });
    connect(Speicherbutton, &QPushButton::clicked, this, [this] { SpeicherbuttonClick(); });
    connect(Button6, &QPushButton::clicked, this, [this] { Button6Click(); });
    connect(Button7, &QPushButton::clicked, this, [this] { Button7Click(); });
}

bool TVermassung::silbern(const QWidget *feld)
{
    return feld->property("silbern").toBool();
}

// Silver text means that the selected dimensions may differ and the shown number is filler. The
// property is what anwenden and Button1Click go by; the colour just tells the user.
void TVermassung::silbernsetzen(QWidget *feld, bool an)
{
    feld->setProperty("silbern", an);
    QPalette p = feld->palette();
    p.setColor(QPalette::Text, an ? silber : QColor(Qt::black));
    feld->setPalette(p);
}

// Serves the colour frames and the fields the constructor registered. A press on a frame is
// consumed, while focus events go on to the field, which still has to react to them.
bool TVermassung::eventFilter(QObject *objekt, QEvent *ereignis)
{
    // A press on a colour field opens the colour dialog preset with its colour.
    if (ereignis->type() == QEvent::MouseButtonPress)
        if (auto *feld = qobject_cast<QFrame *>(objekt); feld && (feld == Shape1 || feld == Shape2 || feld == Shape3)) {
            const uint32_t alt = feld == Shape1 ? farbe1 : feld == Shape2 ? farbe2 : farbe3;
            QColorDialog dialog(farbezuqcolor(alt), this);
            dialog.setObjectName(QStringLiteral("Farbauswahl"));
            if (formausfuehren(dialog) == QDialog::Accepted) {
                const QColor c = dialog.currentColor();
                // Reverse of farbezuqcolor: red 255, green 128, blue 0 becomes 0x0080FF.
                const uint32_t neu = uint32_t(c.red()) | uint32_t(c.green()) << 8 | uint32_t(c.blue()) << 16;
                farbesetzen(feld, neu);
                // The text background goes into the settings at once. Button1Click keeps it, while
                // done gives back the value from before the showing when one dimension was edited.
                if (feld == Shape3)
                    massvorgaben.masshintergrundfarbe = neu;
            }
            return true;
        }
    // Entering a number field or the upper tolerance makes it count as set.
    if (ereignis->type() == QEvent::FocusIn)
        if (auto *w = qobject_cast<QWidget *>(objekt); w && w != FSpinEdit3 && w != FSpinEdit4)
            silbernsetzen(w, false);
    // FSpinEdit3 and FSpinEdit4 keep their mark on focus and lose it by a changed value, so
    // passing through them with Tab does not send their filler 0 to the selected height marks.
    return QDialog::eventFilter(objekt, ereignis);
}

// Keeps the stored number and the painted swatch in step; the rest of the class reads farbe1 to
// farbe3, not the palette. A frame other than Shape1 or Shape2 is taken as Shape3.
void TVermassung::farbesetzen(QFrame *feld, uint32_t farbe)
{
    if (feld == Shape1)
        farbe1 = farbe;
    else if (feld == Shape2)
        farbe2 = farbe;
    else
        farbe3 = farbe;
    QPalette p = feld->palette();
    p.setColor(QPalette::Window, farbezuqcolor(farbe));
    feld->setPalette(p);
}

// Gives -1 when neither button is checked, which anwenden reads as undetermined and
// einstellungenuebernehmen must not store.
int TVermassung::radiogroup2index() const
{
    return kotengruppe->checkedId();
}

// An exclusive group refuses to uncheck its checked button, so exclusivity is lifted meanwhile. An
// index that matches no button, such as -1, clears both.
void TVermassung::radiogroup2setzen(int index)
{
    kotengruppe->setExclusive(false);
    for (QAbstractButton *b : kotengruppe->buttons())
        b->setChecked(kotengruppe->id(b) == index);
    kotengruppe->setExclusive(true);
}

// Runs twice when the choice moves, once for the button left and once for the one taken; the later
// run settles the state. The tolerance texts stay in their disabled fields, but
// einstellungenuebernehmen stores empty ones for the architectural format.
void TVermassung::formatklick()
{
    const bool architekt = RadioButton[13]->isChecked();
    for (QWidget *w : std::initializer_list<QWidget *>{CheckBox[1], CheckBox[2], CheckBox[11], Edit7, Edit8,
                                                       CheckBox[18]})
        w->setEnabled(!architekt);
}

// Hides box 14 whichever way button 8 changed. Callers that want it seen set it visible
// afterwards, as FormShow and the click handlers of buttons 5 to 7 do in the settings mode.
void TVermassung::manuellklick()
{
    const bool an = RadioButton[8]->isChecked();
    HorVerschiebung_edit->setEnabled(an);
    VertVerschiebung_edit->setEnabled(an);
    CheckBox[14]->setVisible(false);
}

// True when OK is going to change existing objects, so that Button1Click needs an undo copy: an
// active information dialog, a selection or a visible frame.
bool TVermassung::objektmodus() const
{
    return global.infodialogaktiv == 1 || speicher.auswahlvorhanden == 1 || global.rahmensichtbar == 1;
}

// Fills the controls at the first showing and not again: hiding and showing the same dialog object
// keeps what was entered. It happens before the base class runs, so the window appears already
// filled.
void TVermassung::showEvent(QShowEvent *ereignis)
{
    if (!gezeigt_) {
        gezeigt_ = true;
        FormShow();
    }
    QDialog::showEvent(ereignis);
}

// Fills the dialog in steps whose order matters: keep the settings for a later return, set up what
// the mode shows, fill in values, and last blank what a selection leaves open, because filling a
// field can remove its silver mark. Setting the flag here lets a direct call count as the first
// showing.
void TVermassung::FormShow()
{
    gezeigt_ = true;
    TVermassungszustand &z = vermassungszustand;
    TMassvorgaben &v = massvorgaben;
    const bool einstellung = z.einstellungsmodus == 1;
    const bool auswahl = einstellung && speicher.auswahlvorhanden == 1;
    const TMassstatus &s = massstatus;

    // Taken before the code below or a click rule writes to massvorgaben; done returns to this
    // copy.
    vorgabengezeigt_ = v;
    if (global.infodialogaktiv != 1)
        farbesetzen(Shape3, v.masshintergrundfarbe);
    z.undokopiegemacht = 0;
    RadioGroup2->setVisible(false);
    // isHidden tells whether the group itself was hidden, whereas isVisible would also be false
    // while the other tab page is in front. A group hidden before the showing thus stays hidden,
    // and later code reads the same flag to know whether a height mark is edited.
    Kotengroupbox->setVisible(!einstellung && !Kotengroupbox->isHidden());
    CheckBox[15]->setVisible(false);
    FSpinEdit1->setVisible(false);
    CheckBox[19]->setChecked(v.masszahlwaagerecht == 1);

    ComboBox2->clear();
    ComboBox2->addItems(massprofilnamen());
    ComboBox2->setCurrentIndex(-1);
    ComboBox2->setEditText(QString());
    // Called by hand: setting an already empty text emits no signal, and the save button would
    // keep its enabled state.
    ComboBox2Change();

    FSpinEdit1->setValue(v.messtexthoehe);
    z.vermassungsobjekt = global.gewaehltesobjekt;
    // Kept before the next block puts the picked dimension's values into massvorgaben, where the
    // click rules work on them. Button1Click and Button2Click return these three.
    z.altesmasslinienende = v.masslinienende;
    z.altemasstextlage = v.masstextlage;
    z.alteplatzmangelrechts = v.platzmangelrechts;
    if (!einstellung) {
        v.masslinienende = s.begrenzungsart;
        v.masstextlage = s.textlage;
        v.platzmangelrechts = s.platzmangelrechts;
    }
    SpeedButton2->setVisible(!einstellung);
    if (v.masslinienende <= 3)
        RadioButton[size_t(v.masslinienende + 1)]->setChecked(true);
    CheckBox[14]->setChecked(v.platzmangelrechts == 1);
    CheckBox[3]->setChecked(v.editdrucken == 1);
    CheckBox[15]->setChecked(v.auchbeimmessen == 1);

    CheckBox[4]->setVisible(einstellung);
    Eigenschaften_groupbox->setVisible(!einstellung);
    Winkel_groupBox->setVisible(z.winkelmodus == 1);
    // The window title doubles as the sign of a length dimension; dimensionschreiben compares the
    // same text, so a changed title would hide this box and skip its value.
    CheckBox[25]->setVisible(!einstellung && windowTitle() == QStringLiteral("Streckenbemaßung"));
    CheckBox[25]->setChecked(s.masslinieausblenden == 1);
    RadioButton[8]->setEnabled(!(!einstellung && z.winkelmodus == 1));

    if (einstellung) {
        Label46->setText(global.einheitenname);
        // Stored without the unit factor and shown with it; Button1Click divides by the same
        // factor. For a selection 0 is filler, and the silver mark, set after the value, says so.
        FSpinEdit3->setValue(auswahl ? 0.0 : v.bezugsgroesse * global.einheitenfaktor);
        FSpinEdit4->setValue(auswahl ? 0.0 : v.kotengroesse);
        silbernsetzen(FSpinEdit3, auswahl);
        silbernsetzen(FSpinEdit4, auswahl);
        HorVerschiebung_edit->setVisible(false);
        VertVerschiebung_edit->setVisible(false);
        Shape1->setVisible(false);
        // Boxes 20 to 23 in turn; the step from 4 to 16 leaves out bit 8. A masstextstil of 17
        // checks boxes 20 and 23. For a selection the boxes start in a third, grey state, which
        // Button1Click passes to masstextstilzuweisen as undetermined.
        const int bits[] = {1, 2, 4, 16};
        for (int i = 0; i < 4; ++i) {
            QCheckBox *b = CheckBox[size_t(20 + i)];
            b->setTristate(auswahl);
            b->setCheckState(auswahl                           ? Qt::PartiallyChecked
                             : (v.masstextstil & bits[i]) != 0 ? Qt::Checked
                                                               : Qt::Unchecked);
        }
    } else {
        HorVerschiebung_edit->setVisible(true);
        VertVerschiebung_edit->setVisible(true);
        Shape1->setVisible(true);
        farbesetzen(Shape1, z.infofarbe);
        if (EbenenBox->count() == 0)
            unterebenenboxfuellen();
        // infofolie counts from 1 and list rows from 0; 0 gives -1, no choice, and
        // dimensionschreiben then leaves the layer alone.
        EbenenBox->setCurrentIndex(int(z.infofolie) - 1);
    }
    Button5->setVisible(einstellung);
    Edit6->setVisible(!einstellung);
    // "+BG" belongs to the information on a height mark.
    CheckBox[24]->setVisible(!einstellung && !Kotengroupbox->isHidden());
    Shape2->setEnabled(einstellung);
    CheckBox[3]->setEnabled(einstellung);

    // Values: the settings, or the picked dimension's own values.
    auto box = [this](int n, uint8_t wert) { CheckBox[size_t(n)]->setChecked(wert == 1); };
    const uint8_t format = einstellung ? v.massnachkommastellen : s.nachkommastellen;
    if (format <= 4)
        RadioButton[size_t(9 + format)]->setChecked(true);
    if (einstellung) {
        box(18, v.masskeinenullen);
        box(5, v.massbegrenzunggefuellt);
        box(10, v.masseinheitanzeigen);
        box(12, v.massdezimalenglisch);
        box(6, v.massradiuszeichen);
        box(7, v.massdurchmesserzeichen);
        box(8, v.massdurchmessersymbol);
        box(9, v.massgradzeichen);
        box(13, v.massmzeichen);
        box(1, v.massplusminuszeichen);
        box(2, v.masstoleranznichthoch);
        box(11, v.masstildezeichen);
        box(4, v.mastexthoeheabhaengig);
        box(16, v.vortextflag);
        box(17, v.nachtextflag);
        Edit9->setText(v.vortext);
        Edit10->setText(v.nachtext);
        Edit7->setText(v.toleranzoben);
        Edit8->setText(v.toleranzunten);
        edit1->setValue(v.masslinienueberstand);
        edit2->setValue(v.hilfslinienlaenge);
        edit3->setValue(v.hilfslinienueberstand);
        edit4->setValue(v.begrenzungsgroesse);
        edit5->setValue(v.winkelsymbolgroesse);
        mastexthoehe->setValue(v.bemassungtexthoehe);
        toleranztexthoehe->setValue(v.bemassungtoleranzhoehe);
        ComboBox7->setCurrentIndex(v.masslinienstift);
        Combobox4->setCurrentIndex(v.hilfslinienstift);
        ComboBox1->setCurrentIndex(v.begrenzungsstift);
        // -1 leaves the list without a choice, which einstellungenuebernehmen takes as a reason to
        // keep the setting. The same holds for the font below when it is not installed.
        ComboBox6->setCurrentIndex(v.masslinienstil > 0 ? linienstilzulistenposition(v.masslinienstil) : -1);
        ComboBox3->setCurrentIndex(ComboBox3->findText(v.massschriftart, Qt::MatchFixedString));
        radiogroup2setzen(v.masskotendarstellung);
    } else {
        box(18, s.keinenullen);
        box(5, s.begrenzunggefuellt);
        box(10, s.einheitanzeigen);
        box(12, s.dezimalenglisch);
        box(6, s.zeichenr);
        box(7, s.zeichend);
        box(8, s.zeichendurchmesser);
        box(9, s.gradzeichen);
        box(13, s.zeichenm);
        box(1, s.zeichenplusminus);
        box(2, s.toleranznichthochstellen);
        box(11, s.zeichentilde);
        CheckBox[16]->setChecked(!s.vortext.isEmpty());
        CheckBox[17]->setChecked(!s.nachtext.isEmpty());
        Edit9->setText(s.vortext);
        Edit10->setText(s.nachtext);
        edit1->setValue(s.masslinienueberstand);
        edit2->setValue(s.hilfslinienlaenge);
        edit3->setValue(s.hilfslinienueberstand);
        edit4->setValue(s.begrenzungsgroesse);
        mastexthoehe->setValue(s.texthoehe);
        toleranztexthoehe->setValue(s.toleranzhoehe);
        ComboBox7->setCurrentIndex(z.infostift < massprofilstiftanzahl ? z.infostift : -1);
        Combobox4->setCurrentIndex(s.hilfslinienstift < massprofilstiftanzahl ? s.hilfslinienstift : -1);
        ComboBox1->setCurrentIndex(s.begrenzungsstift < massprofilstiftanzahl ? s.begrenzungsstift : -1);
        ComboBox6->setCurrentIndex(s.linienstil > 0 ? linienstilzulistenposition(s.linienstil) : -1);
        ComboBox3->setCurrentIndex(ComboBox3->findText(s.schriftart, Qt::MatchFixedString));
        radiogroup2setzen(s.darstellungsart);
        const int bits[] = {1, 2, 4, 16};
        for (int i = 0; i < 4; ++i)
            CheckBox[size_t(20 + i)]->setChecked((s.textstil & bits[i]) != 0);
    }

    // The manual position may lie anywhere on the drawing.
    for (auto [feld, ausdehnung] : {std::pair{HorVerschiebung_edit, global.zeichnungsbreite},
                                    std::pair{VertVerschiebung_edit, global.zeichnungshoehe}}) {
        // The limits are in shown units and reach twice the drawing's extent to either side: a
        // width of 420 at factor 1 and scale 100 allows -84000 to 84000.
        const double grenze = 2.0 * ausdehnung * global.einheitenfaktor * global.massstab;
        feld->setMinValue(-grenze);
        feld->setMaxValue(grenze);
    }
    Button5->setEnabled(auswahl);

    // For a picked dimension a stored text position other than 0, 0 counts as manual;
    // dimensionschreiben writes 0, 0 for an automatic one, so the two must change together.
    const bool manuell = v.masstextmanuell == 1 || (!einstellung && HorVerschiebung_edit->isEnabled() &&
                                                    (s.textx != 0 || s.texty != 0));
    if (manuell)
        RadioButton[8]->setChecked(true);
    else if (v.masstextlage <= 2)
        RadioButton[size_t(5 + v.masstextlage)]->setChecked(true);
    // Needed even when button 8 did not change and sent no signal. It hides box 14, so the next
    // statement has to follow it.
    manuellklick();
    if (einstellung)
        CheckBox[14]->setVisible(v.masstextmanuell != 1);
    farbesetzen(Shape2, v.editfarbe);
    const bool winkelinfo = !einstellung && z.winkelmodus == 1;
    Label25->setText(winkelinfo ? QStringLiteral("Grad") : global.einheitenname);
    for (int n = 5; n <= 7; ++n)
        RadioButton[size_t(n)]->setEnabled(!winkelinfo);
    FSpinEdit2->setValue(v.masslinienabstand);
    FSpinEdit2->setVisible(true);

    // With a selection the values filled in above are wiped again: the dimensions may differ, so
    // the choices start open. This has to stay behind the filling, which would otherwise check
    // buttons and remove marks.
    if (auswahl) {
        for (QButtonGroup *g : {begrenzungsgruppe, lagegruppe, formatgruppe}) {
            g->setExclusive(false);
            for (QAbstractButton *b : g->buttons())
                b->setChecked(false);
            g->setExclusive(true);
        }
        for (int n : {1, 2, 5, 6, 7, 8, 9, 10, 11, 12, 13, 16, 17, 18}) {
            CheckBox[size_t(n)]->setTristate(true);
            CheckBox[size_t(n)]->setCheckState(Qt::PartiallyChecked);
        }
        radiogroup2setzen(-1);
        Edit9->clear();
        Edit10->clear();
        for (QComboBox *c : {ComboBox7, Combobox4, ComboBox1, ComboBox3, ComboBox6})
            c->setCurrentIndex(-1);
        for (QWidget *f : std::initializer_list<QWidget *>{edit1, FSpinEdit2, edit2, edit3, mastexthoehe,
                                                           toleranztexthoehe, edit4, edit5, Edit7, Edit8})
            silbernsetzen(f, true);
        FSpinEdit2->setVisible(false);
        FSpinEdit1->setVisible(false);
    } else {
        for (QWidget *f : std::initializer_list<QWidget *>{edit1, FSpinEdit2, edit2, edit3, mastexthoehe,
                                                           toleranztexthoehe, edit4, edit5, Edit7, Edit8})
            silbernsetzen(f, false);
    }
    // Brings the enabled state of the tolerance fields in line even if no format button changed.
    formatklick();
}

// Copies the controls into massvorgaben, for OK as well as for Button5Click. With a selection it
// copies filler values too; the flags anwenden sets say which of them count, and Button1Click
// returns the settings afterwards. A group without a checked button or a list without a chosen row
// keeps the old setting, as -1 is no value to store.
void TVermassung::einstellungenuebernehmen()
{
    TMassvorgaben &v = massvorgaben;
    v.masstextmanuell = RadioButton[8]->isChecked() ? 1 : 0;
    for (int n = 5; n <= 7; ++n)
        if (RadioButton[size_t(n)]->isChecked()) {
            v.masstextlage = uint8_t(n - 5);
            break;
        }
    for (int n = 9; n <= 13; ++n)
        if (RadioButton[size_t(n)]->isChecked()) {
            v.massnachkommastellen = uint8_t(n - 9);
            break;
        }
    v.masslinienabstand = FSpinEdit2->Value();
    // A pen, style or font list without a chosen item keeps the setting.
    if (ComboBox1->currentIndex() >= 0)
        v.begrenzungsstift = int8_t(ComboBox1->currentIndex());
    v.masslinienueberstand = edit1->Value();
    v.hilfslinienlaenge = edit2->Value();
    v.hilfslinienueberstand = edit3->Value();
    v.begrenzungsgroesse = edit4->Value();
    v.winkelsymbolgroesse = edit5->Value();
    // The two heights are read from the text and rounded to hundredths: 3.456 becomes 345.6, then
    // 346, then 3.46. A text that is no number leaves the old height.
    double wert = 0;
    if (zahllesen(mastexthoehe->Text(), wert))
        v.bemassungtexthoehe = float(double(runden(wert * 100)) / 100);
    if (zahllesen(toleranztexthoehe->Text(), wert))
        v.bemassungtoleranzhoehe = float(double(runden(wert * 100)) / 100);
    if (ComboBox3->currentIndex() >= 0)
        v.massschriftart = ComboBox3->currentText();
    if (ComboBox7->currentIndex() >= 0)
        v.masslinienstift = int8_t(ComboBox7->currentIndex());
    if (ComboBox6->currentIndex() >= 0)
        v.masslinienstil = int8_t(listenpositionzulinienstil(ComboBox6->currentIndex()));
    if (Combobox4->currentIndex() >= 0)
        v.hilfslinienstift = int8_t(Combobox4->currentIndex());
    v.mastexthoeheabhaengig = gesetzt(CheckBox[4]);
    // In the architectural format the upper tolerance stands for the raised half centimetre
    // (masswertlesen tests it for 5), so typed tolerances must not be stored with it.
    if (RadioButton[13]->isChecked()) {
        v.toleranzoben.clear();
        v.toleranzunten.clear();
    } else {
        v.toleranzoben = Edit7->text();
        v.toleranzunten = Edit8->text();
    }
    v.massplusminuszeichen = gesetzt(CheckBox[1]);
    v.masstoleranznichthoch = gesetzt(CheckBox[2]);
    v.masstildezeichen = gesetzt(CheckBox[11]);
    v.masskeinenullen = gesetzt(CheckBox[18]);
    v.massbegrenzunggefuellt = gesetzt(CheckBox[5]);
    v.masseinheitanzeigen = gesetzt(CheckBox[10]);
    v.massdezimalenglisch = gesetzt(CheckBox[12]);
    v.massradiuszeichen = gesetzt(CheckBox[6]);
    v.massdurchmesserzeichen = gesetzt(CheckBox[7]);
    v.massdurchmessersymbol = gesetzt(CheckBox[8]);
    v.massgradzeichen = gesetzt(CheckBox[9]);
    v.massmzeichen = gesetzt(CheckBox[13]);
    v.vortextflag = gesetzt(CheckBox[16]);
    v.nachtextflag = gesetzt(CheckBox[17]);
    // Without a choice the index is -1, which would turn into 255 as a byte.
    if (radiogroup2index() == 0 || radiogroup2index() == 1)
        v.masskotendarstellung = uint8_t(radiogroup2index());
    v.vortext = Edit9->text();
    v.nachtext = Edit10->text();
    v.kotengroesse = FSpinEdit4->Value();
}

// Which controls hold a definite value: the others leave each selected
// dimension's own value alone.
void TVermassung::anwenden()
{
    // A false flag stands for a grey box, an empty choice or a silver field. The values themselves
    // come from einstellungenuebernehmen, which has to run before.
    TMassdialogbestimmt &d = massdialog.bestimmt;
    auto box = [this](int n) { return CheckBox[size_t(n)]->checkState() != Qt::PartiallyChecked; };
    d.begrenzunggefuellt = box(5);
    d.zeichenr = box(6);
    d.zeichend = box(7);
    d.zeichendurchmesser = box(8);
    d.gradzeichen = box(9);
    d.einheitanzeigen = box(10);
    d.zeichentilde = box(11);
    d.dezimalenglisch = box(12);
    d.zeichenm = box(13);
    d.zeichenplusminus = box(1);
    d.toleranznichthochstellen = box(2);
    d.keinenullen = box(18);
    d.vortextflag = box(16);
    d.nachtextflag = box(17);
    d.darstellungsart = radiogroup2index() != -1;
    d.masslinienstift = ComboBox7->currentIndex() != -1;
    d.linienstil = ComboBox6->currentIndex() != -1;
    d.hilfslinienstift = Combobox4->currentIndex() != -1;
    d.begrenzungsstift = ComboBox1->currentIndex() != -1;
    d.schriftart = ComboBox3->currentIndex() != -1;
    d.masslinienueberstand = !silbern(edit1);
    d.hilfslinienlaenge = !silbern(edit2);
    d.hilfslinienueberstand = !silbern(edit3);
    d.begrenzungsgroesse = !silbern(edit4);
    d.texthoehe = !silbern(mastexthoehe);
    d.toleranzhoehe = !silbern(toleranztexthoehe);
    d.winkelsymbolgroesse = !silbern(edit5);
    d.toleranzoben = !silbern(Edit7);
    d.toleranzunten = !silbern(Edit8);
    massdialog.hintergrundfarbe = farbe3;

    // checkedId is -1 for a group without a choice; the 0 passed then marks position, format or
    // line ends as undetermined.
    auto gewaehlt = [](QButtonGroup *g) { return uint8_t(g->checkedId() != -1 ? 1 : 0); };
    // A hand-over to the two assignments below, taken back to 0 right after them.
    vermassungszustand.masstextautomatisch = RadioButton[8]->isChecked() ? 0 : 1;
    bemassungstilzuweisen(gewaehlt(lagegruppe), gewaehlt(formatgruppe), gewaehlt(begrenzungsgruppe));
    masszusatztextzuweisen();
    vermassungszustand.masstextautomatisch = 0;
}

// The undo copy comes first and is made once per showing, so one cancel takes back several
// applications together. The settings are copied before anwenden hands them on, and the selection
// is evaluated anew before the redraw.
void TVermassung::Button5Click()
{
    if (vermassungszustand.undokopiegemacht == 0) {
        undokopieanlegen();
        vermassungszustand.undokopiegemacht = 1;
    }
    einstellungenuebernehmen();
    anwenden();
    auswahlauswerten();
    meldewege().zeichnung->figurzeichnen();
}

// Writes the controls into the picked dimension, entry p. Several values are handed over through
// shared state (global, massdialog, bemassung), so a value must be in place before the call that
// uses it; Button1Click returns the layer and colour in global afterwards.
void TVermassung::dimensionschreiben()
{
    const int32_t p = vermassungszustand.vermassungsobjekt;
    const TMassvorgaben &v = massvorgaben;
    if (!Kotengroupbox->isHidden()) {
        // A failure here leaves the rest of the dimension to be written.
        try {
            // The shown number is divided by the unit factor to get the stored one: with factor
            // 0.1, 25 shown becomes 250. A factor of 0 gives 0 instead of a division by zero.
            bezugsgroessesetzen(p, global.einheitenfaktor != 0 ? FSpinEdit3->Value() / global.einheitenfaktor : 0.0);
            kotengroessesetzen(p, FSpinEdit4->Value());
            kotenbezugsetzen(p, CheckBox[24]->isChecked() ? 0 : 1);
        } catch (const std::exception &) {
        }
    }
    masstextstilsetzen(p, v.masstextstil);
    masshintergrundsetzen(p, farbe3);
    // Rows count from 0, layers from 1. foliezuweisen takes no argument, so the number goes
    // through global.aktivefolie, and the colour below likewise through global.farbe.
    if (EbenenBox->currentIndex() >= 0) {
        global.aktivefolie = uint8_t(EbenenBox->currentIndex() + 1);
        foliezuweisen();
    }
    global.farbe = farbe1;
    farbezuweisen();
    // 0, 0 is the mark of an automatic text position that FormShow looks for.
    if (!RadioButton[8]->isChecked()) {
        massdialog.textx = 0;
        massdialog.texty = 0;
    } else {
        // The fields show user coordinates; a text that is no number keeps
        // the stored position.
        const tmessdaten *m = recordansehen<tmessdaten>(p);
        // Preset before the reading, which throws on a bad text; without a record 0, 0 is used.
        massdialog.textx = m ? m->textx : 0.0;
        massdialog.texty = m ? m->texty : 0.0;
        try {
            koordinatentextlesen(HorVerschiebung_edit->Text(), VertVerschiebung_edit->Text(), massdialog.textx,
                                 massdialog.texty);
        } catch (const Konvertierungsfehler &) {
        }
    }
    bemassung.masszahlanzeige = Edit6->text();
    if (windowTitle() == QStringLiteral("Streckenbemaßung"))
        ausblendungsetzen(p, gesetzt(CheckBox[25]));
    masszahlsetzen(p);
    masszusatzsetzen(p, Edit9->text(), Edit10->text(), gesetzt(CheckBox[16]), gesetzt(CheckBox[17]));
}

// OK in three situations: changed settings are stored and written out, a selection gets the
// definite values through Button5Click, and a picked dimension is written by dimensionschreiben.
// In the last two the settings are used in passing and returned at the end, unless a profile is
// applied as the new default (profilanwenden 1).
void TVermassung::Button1Click()
{
    TVermassungszustand &z = vermassungszustand;
    TMassvorgaben &v = massvorgaben;
    v.messtexthoehe = uint16_t(runden(FSpinEdit1->Value()));
    global.gewaehltesobjekt = z.vermassungsobjekt;

    // What applying to objects must leave of the current settings.
    TMassvorgaben gemerkt = v;
    const uint8_t folie = global.aktivefolie;
    const uint32_t farbe = global.farbe;

    v.auchbeimmessen = gesetzt(CheckBox[15]);
    v.masszahlwaagerecht = gesetzt(CheckBox[19]);
    const bool aufobjekte = objektmodus();
    const bool auswahl = speicher.auswahlvorhanden == 1 || global.rahmensichtbar == 1;
    // Stands before the first change to objects; a copy made by Button5Click earlier in this
    // showing is kept, as it holds the older state.
    if (aufobjekte && z.undokopiegemacht == 0) {
        undokopieanlegen();
        z.undokopiegemacht = 1;
    }
    if (auswahl)
        Button5Click();
    einstellungenuebernehmen();

    if (z.einstellungsmodus == 1) {
        v.editfarbe = farbe2;
        v.editdrucken = gesetzt(CheckBox[3]);
        if (!auswahl)
            meldewege().einstellungen->vermassungseinstellungenschreiben();
    }
    // Height marks and text style.
    if (z.einstellungsmodus == 1) {
        // A silver field holds the filler 0 and must not replace the reference value. The
        // assignments to the selection below take no argument, so the settings are set first.
        if (!silbern(FSpinEdit3))
            v.bezugsgroesse = global.einheitenfaktor != 0 ? FSpinEdit3->Value() / global.einheitenfaktor : 0.0;
        if (!silbern(FSpinEdit4))
            v.kotengroesse = FSpinEdit4->Value();
        if (auswahl) {
            if (!silbern(FSpinEdit3))
                bezugsgroessezuweisen();
            if (!silbern(FSpinEdit4))
                kotengroessezuweisen();
        }
    }
    // Bold with background gives 1 | 16 = 17. Grey boxes count as 0, so for a selection the four
    // flags further down say which bits are definite.
    uint8_t stil = 0;
    const int bits[] = {1, 2, 4, 16};
    for (int i = 0; i < 4; ++i)
        if (CheckBox[size_t(20 + i)]->checkState() == Qt::Checked)
            stil |= uint8_t(bits[i]);
    v.masstextstil = stil;
    if (z.einstellungsmodus == 1 && auswahl) {
        auto bestimmt = [this](int n) { return uint8_t(CheckBox[size_t(n)]->checkState() != Qt::PartiallyChecked); };
        masstextstilzuweisen(bestimmt(20), bestimmt(21), bestimmt(22), bestimmt(23));
    }
    // Has to follow the setting of masstextstil, since dimensionschreiben reads it from the
    // settings.
    if (z.einstellungsmodus == 0)
        dimensionschreiben();
    v.masseinheitanzeigen = gesetzt(CheckBox[10]);

    if ((z.einstellungsmodus == 0 || auswahl) && z.profilanwenden != 1) {
        // Applying to objects leaves the settings of new dimensions alone,
        // except those the dialog keeps.
        const TMassvorgaben neu = v;
        // The whole record goes back first, then the values that outlive an application are put in
        // again one by one: a new setting that should survive has to be added here.
        v = gemerkt;
        v.bemassungtoleranzhoehe = neu.bemassungtoleranzhoehe;
        v.masslinienabstand = neu.masslinienabstand;
        v.messtexthoehe = neu.messtexthoehe;
        v.auchbeimmessen = neu.auchbeimmessen;
        v.masszahlwaagerecht = neu.masszahlwaagerecht;
        v.masshintergrundfarbe = neu.masshintergrundfarbe;
        v.editfarbe = neu.editfarbe;
        v.editdrucken = neu.editdrucken;
        // Not taken from the copy, which in the information mode holds the picked dimension's
        // values.
        v.masslinienende = z.altesmasslinienende;
        v.masstextlage = z.altemasstextlage;
        v.platzmangelrechts = z.alteplatzmangelrechts;
        global.aktivefolie = folie;
        global.farbe = farbe;
    }
}

// Takes back applied changes as well: the single undo copy restores the state from before the
// first of them. reject follows in the click handler, and done then returns the remaining settings
// of the information mode.
void TVermassung::Button2Click()
{
    TVermassungszustand &z = vermassungszustand;
    // Showing an information dialog put the picked dimension's values into
    // three settings; cancelling gives them back.
    if (z.einstellungsmodus == 0) {
        massvorgaben.masslinienende = z.altesmasslinienende;
        massvorgaben.masstextlage = z.altemasstextlage;
        massvorgaben.platzmangelrechts = z.alteplatzmangelrechts;
    }
    // Clearing the flag afterwards keeps a second cancel from undoing an older step and lets a
    // later change make a new copy.
    if (z.undokopiegemacht == 1) {
        undoausfuehren();
        auswahlauswerten();
        meldewege().zeichnung->figurzeichnen();
        z.undokopiegemacht = 0;
    }
}

void TVermassung::unterebenenboxfuellen()
{
    EbenenBox->clear();
    // Layer names are kept per plan part; the clamp keeps the number within 1 to 250 before it
    // enters the index. Row n - 1 must be layer n, as dimensionschreiben counts on it.
    const int planteil = std::clamp<int>(global.aktiverplanteil, 1, 250);
    for (int folie = 1; folie <= 250; ++folie)
        EbenenBox->addItem(QStringLiteral("%1 %2").arg(folie).arg(global.folienamen[folienindex(planteil, folie)]));
}

void TVermassung::Button4Click()
{
    hilfethemazeigen(534);
}

// The dialog closes first, so done has returned the settings before the selected objects are
// deleted and the drawing is painted anew.
void TVermassung::SpeedButton2Click()
{
    reject();
    auswahlloeschen();
    auswahlauswerten();
    meldewege().zeichnung->figurzeichnen();
}

// Reached by OK, cancel, Escape and delete alike, through accept and reject. Where OK or cancel
// was pressed, Button1Click or Button2Click has already finished, so what is returned here stands.
void TVermassung::done(int ergebnis)
{
    // The information mode edits one dimension, never the settings of new
    // ones: closed without OK (cancel, Escape, delete) it gives back every
    // setting its showing and its controls changed; with OK also the
    // tolerance height and text background that came from the dimension.
    if (gezeigt_ && vermassungszustand.einstellungsmodus == 0 && vermassungszustand.profilanwenden != 1) {
        if (ergebnis != QDialog::Accepted) {
            massvorgaben = vorgabengezeigt_;
        } else {
            massvorgaben.bemassungtoleranzhoehe = vorgabengezeigt_.bemassungtoleranzhoehe;
            massvorgaben.masshintergrundfarbe = vorgabengezeigt_.masshintergrundfarbe;
        }
    }
    // The next mouse move draws no tool preview over the repainted drawing.
    global.teilbild = 0;
    global.mausstopp = 1;
    QDialog::done(ergebnis);
}

// --- Profiles ----------------------------------------------------------------

Tmassprofil TVermassung::profilbilden() const
{
    // Array indexes are the control numbers. Box 15 and those above 23 are not part of a profile,
    // and a grey box is saved as unchecked. laden also starts from this copy, so fields a profile
    // file does not supply keep the dialog's present values.
    Tmassprofil p;
    for (int n = 1; n <= 13; ++n)
        p.knopf[size_t(n)] = RadioButton[size_t(n)]->isChecked();
    for (int n = 1; n <= 23; ++n)
        if (n != 15)
            p.box[size_t(n)] = CheckBox[size_t(n)]->checkState() == Qt::Checked;
    p.edit1 = edit1->Value();
    p.fspinedit2 = FSpinEdit2->Value();
    p.edit2 = edit2->Value();
    p.edit3 = edit3->Value();
    p.edit4 = edit4->Value();
    p.edit5 = edit5->Value();
    p.mastexthoehe = mastexthoehe->Value();
    p.toleranztexthoehe = toleranztexthoehe->Value();
    p.edit7 = Edit7->text();
    p.edit8 = Edit8->text();
    p.shape1 = farbe1;
    p.shape2 = farbe2;
    p.combobox1 = ComboBox1->currentIndex();
    p.schrift = ComboBox3->currentIndex() >= 0 ? ComboBox3->currentText() : QString();
    p.combobox4 = Combobox4->currentIndex();
    p.combobox7 = ComboBox7->currentIndex();
    p.edit9 = Edit9->text();
    p.edit10 = Edit10->text();
    p.radiogroup2 = radiogroup2index();
    p.fspinedit4 = FSpinEdit4->Value();
    p.fspinedit3 = FSpinEdit3->Value();
    p.combobox6 = ComboBox6->currentIndex();
    return p;
}

// Puts a profile into the controls, not yet into massvorgaben, apart from what the click rules
// write. The fields up to ComboBox7 do not depend on zeilen; the later ones do, so a short profile
// leaves them as they are.
void TVermassung::profilsetzen(const Tmassprofil &p)
{
    // Checking a button runs its click rule, as a user's click would.
    auto knopf = [this](int n, bool an) {
        if (an) {
            RadioButton[size_t(n)]->setChecked(true);
            Q_EMIT RadioButton[size_t(n)]->clicked(true);
        } else if (RadioButton[size_t(n)]->isChecked()) {
            // An exclusive group would ignore the unchecking. It matters where the profile has no
            // button of a group set: the group is then left without a choice.
            QButtonGroup *g = RadioButton[size_t(n)]->group();
            g->setExclusive(false);
            RadioButton[size_t(n)]->setChecked(false);
            g->setExclusive(true);
        }
    };
    for (int n = 1; n <= 13; ++n)
        knopf(n, p.knopf[size_t(n)]);
    auto box = [this, &p](int n) {
        QCheckBox *b = CheckBox[size_t(n)];
        // clicked is sent just for a change between checked and not checked; box 14 needs it to
        // carry platzmangelrechts into the settings. Going from grey to unchecked sends nothing.
        const bool vorher = b->checkState() == Qt::Checked;
        b->setCheckState(p.box[size_t(n)] ? Qt::Checked : Qt::Unchecked);
        if (vorher != p.box[size_t(n)])
            Q_EMIT b->clicked(p.box[size_t(n)]);
    };
    for (int n = 1; n <= 14; ++n)
        box(n);
    edit1->setValue(p.edit1);
    FSpinEdit2->setValue(p.fspinedit2);
    edit2->setValue(p.edit2);
    edit3->setValue(p.edit3);
    edit4->setValue(p.edit4);
    edit5->setValue(p.edit5);
    mastexthoehe->setValue(p.mastexthoehe);
    toleranztexthoehe->setValue(p.toleranztexthoehe);
    Edit7->setText(p.edit7);
    Edit8->setText(p.edit8);
    farbesetzen(Shape2, p.shape2);
    ComboBox1->setCurrentIndex(p.combobox1);
    // Font line: empty = "Arial", one or two characters = an item index of
    // older profiles, else the name (no item when it is not installed).
    if (p.schrift.isEmpty())
        ComboBox3->setCurrentIndex(ComboBox3->findText(QStringLiteral("Arial"), Qt::MatchFixedString));
    else if (p.schrift.size() <= 2) {
        // 12 picks row 12 of the present font list and -1 clears the choice. Text that is no
        // number, or a row past the end, changes nothing.
        bool ok = false;
        const int i = p.schrift.toInt(&ok);
        if (ok && i >= -1 && i < ComboBox3->count())
            ComboBox3->setCurrentIndex(i);
    } else
        ComboBox3->setCurrentIndex(ComboBox3->findText(p.schrift, Qt::MatchFixedString));
    Combobox4->setCurrentIndex(p.combobox4);
    ComboBox7->setCurrentIndex(p.combobox7);
    // zeilen decides how much of the profile is used: with 49, boxes 16 to 18 and RadioGroup2 are
    // set, while box 19, the height mark fields, boxes 20 to 23 and the line style stay.
    if (p.zeilen >= 47) {
        box(16);
        box(17);
        Edit9->setText(p.edit9);
        Edit10->setText(p.edit10);
    }
    if (p.zeilen >= 49) {
        box(18);
        radiogroup2setzen(p.radiogroup2);
    }
    if (p.zeilen >= 50)
        box(19);
    if (p.zeilen >= 56) {
        FSpinEdit4->setValue(p.fspinedit4);
        FSpinEdit3->setValue(p.fspinedit3);
        for (int n = 20; n <= 23; ++n)
            box(n);
    }
    if (p.zeilen >= 57)
        ComboBox6->setCurrentIndex(p.combobox6 < ComboBox6->count() ? p.combobox6 : -1);
}

// massprofilschreiben answers with an empty text for success and otherwise with the message to
// show, so callers need not report a failure themselves.
bool TVermassung::speichern(const QString &pfad)
{
    const QString fehler = massprofilschreiben(pfad, profilbilden());
    if (!fehler.isEmpty()) {
        meldungzeigen(fehler, Meldungsart::Fehler);
        return false;
    }
    return true;
}

// The file is read into a copy of the present state, and the controls are touched after it was
// read without error; a file that cannot be read leaves the dialog as it was.
bool TVermassung::laden(const QString &pfad)
{
    Tmassprofil p = profilbilden();
    const QString fehler = massprofillesen(pfad, p);
    if (!fehler.isEmpty()) {
        meldungzeigen(fehler, Meldungsart::Fehler);
        return false;
    }
    profilsetzen(p);
    return true;
}

// Runs on activated, a user's choice, not on setCurrentIndex from code, so saving a profile does
// not load it again. A typed name without a file is passed over. Once a file exists, the main
// window hears of the choice even when loading failed.
void TVermassung::ComboBox2Click()
{
    const QString name = ComboBox2->currentText();
    const QString pfad = massprofilpfad(name);
    if (pfad.isEmpty() || !QFileInfo::exists(pfad))
        return;
    if (laden(pfad))
        profilgeladen();
    profillistemelden();
}

// The main window's profile box follows the dialog's list and choice.
void TVermassung::profillistemelden()
{
    QStringList namen;
    for (int i = 0; i < ComboBox2->count(); ++i)
        namen << ComboBox2->itemText(i);
    meldewege().stillisten->massprofillistesetzen(namen, ComboBox2->currentIndex());
}

// Applies a profile without the user seeing the dialog, by going the user's way: show, load, OK.
// With a selection its objects get the values, and art.alsvorgabe decides whether the settings
// keep them too. True when loading and OK went through without an exception.
bool TVermassung::profilanwenden(const QString &pfad, const Tprofilanwendung &art)
{
    if (pfad.isEmpty() || !QFileInfo(pfad).isFile())
        return false;
    TVermassungszustand &z = vermassungszustand;
    bool angewandt = false;
    try {
        // Set before show, because FormShow chooses what to fill and display by these two.
        z.einstellungsmodus = 1;
        z.winkelmodus = 1;
        move(art.links, y());
        meldewege().fortschritt->pause(1);
        // The showing fills and marks the controls as for the user, but
        // nothing appears: a window manager would pull an off-screen form in.
        setAttribute(Qt::WA_DontShowOnScreen, true);
        show();
        z.profilanwenden = art.alsvorgabe ? 1 : 0;
        if (laden(pfad)) {
            // Called directly instead of through the button, so accept and done do not run; hide
            // below closes the form.
            Button1Click();
            angewandt = true;
        }
    } catch (const std::exception &) {
        angewandt = false;
    }
    // Reset after an exception as well: left at 1 it would let a later OK on a selection overwrite
    // the settings for new dimensions.
    z.profilanwenden = 0;
    hide();
    setAttribute(Qt::WA_DontShowOnScreen, false);
    return angewandt;
}

// A loaded profile counts as set in every field; the texts before and after
// the figure of the selected dimensions stay as they are.
void TVermassung::profilgeladen()
{
    for (QWidget *f : std::initializer_list<QWidget *>{edit1, edit2, edit3, edit4, mastexthoehe,
                                                       toleranztexthoehe, edit5, Edit7, Edit8})
        silbernsetzen(f, false);
    // profilsetzen may just have set both boxes from the file, so this has to follow laden; grey
    // makes anwenden pass the texts as undetermined.
    for (int n : {16, 17}) {
        CheckBox[size_t(n)]->setTristate(true);
        CheckBox[size_t(n)]->setCheckState(Qt::PartiallyChecked);
    }
}

void TVermassung::ComboBox2Change()
{
    Speicherbutton->setEnabled(!ComboBox2->currentText().isEmpty());
}

// Saves under the trimmed name once massprofilnamepruefen has no objection. The list is searched
// without regard to case, so saving din when DIN is listed chooses that row instead of adding a
// second one.
void TVermassung::SpeicherbuttonClick()
{
    const QString name = ComboBox2->currentText().trimmed();
    const QString grund = massprofilnamepruefen(name);
    if (!grund.isEmpty()) {
        meldungzeigen(grund, Meldungsart::Fehler);
        return;
    }
    if (!speichern(massprofilpfad(name)))
        return;
    int index = -1;
    for (int i = 0; i < ComboBox2->count() && index < 0; ++i)
        if (ComboBox2->itemText(i).compare(name, Qt::CaseInsensitive) == 0)
            index = i;
    if (index < 0) {
        ComboBox2->addItem(name);
        index = ComboBox2->count() - 1;
    }
    ComboBox2->setCurrentIndex(index);
    profillistemelden();
}

namespace {
const QString profilfilter = QStringLiteral("Zeravin Bemaßungseinstellungen (*.zeb)|*.zeb");
}

void TVermassung::Button7Click()
{
    Dateiwahl wahl;
    wahl.titel = QStringLiteral("Bemaßungseinstellungen speichern");
    wahl.filter = profilfilter;
    wahl.ordner = massprofilordner();
    wahl.speichern = true;
    const Dateiwahlergebnis e = dateiwaehlen(this, wahl);
    if (!e.gewaehlt)
        return;
    QString datei = e.dateiname;
    if (!datei.endsWith(QStringLiteral(".zeb"), Qt::CaseInsensitive))
        datei += QStringLiteral(".zeb");
    speichern(datei);
}

// Loads from a freely chosen file, so the profile list and the main window's box are left alone;
// the fields then count as set in the same way as after a choice from the list.
void TVermassung::Button6Click()
{
    Dateiwahl wahl;
    wahl.titel = QStringLiteral("Bemaßungseinstellungen laden");
    wahl.filter = profilfilter;
    wahl.ordner = massprofilordner();
    const Dateiwahlergebnis e = dateiwaehlen(this, wahl);
    if (e.gewaehlt && laden(e.dateiname))
        profilgeladen();
}
