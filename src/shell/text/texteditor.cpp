/*
 * Implements the modal flow-text editor. A caller stores lines and style strings with SetLine and
 * SetStyle; showing the dialog runs FormShow, which loads the settings from texteditorzustand and
 * werkzeugeinstellungen and lets editorfuellen build the document. The buttons then format the
 * document directly. OK writes the settings back, and editorauslesen turns the document into lines
 * and style strings again, which the caller reads after the dialog has closed. FBusy mutes the
 * document's signal handlers while the code itself changes the text.
 */
#include "shell/text/texteditor.h"

#include <functional>

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QColorDialog>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QStyledItemDelegate>
#include <QPainter>
#include <QKeyEvent>
#include <QResizeEvent>
#include <QShowEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QSaveFile>
#include <QScreen>
#include <QScrollArea>
#include <QSpinBox>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "files/werkzeugeinstellungen.h"
#include "kernel/bearbeitung/fliesstext.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/projektdatentabelle.h"
#include "platform/codepage.h"
#include "platform/dateiwahl.h"
#include "platform/formlauf.h"
#include "platform/hilfe.h"
#include "platform/leinwand.h"
#include "platform/meldung.h"
#include "platform/rtf.h"
#include "platform/runden.h"
#include "platform/steuerelemente/fspinedit.h"
#include "platform/zahlen.h"
#include "platform/dateiersetzen.h"
#include "shell/fenster/raumfenster.h"
#include "shell/fenster/formen.h"
#include "shell/fenster/listenkopien.h"
#include "shell/fenster/verlaufsvorschau.h"
#include "tools/texteditorzustand.h"

namespace {

constexpr uint32_t silber = 0xC0C0C0; // RGB 192, 192, 192
constexpr uint32_t rot = 0x0000FF;    // RGB 255, 0, 0 (red in the low byte)
constexpr uint32_t weiss = 0xFFFFFF;

// Factors and captions run in parallel: the index in the zoom box picks the factor, and the same
// index is kept in the settings. Index 5 is 100 %.
constexpr std::array<double, 12> zoomskalen = {0.05, 0.1, 0.25, 0.5, 0.75, 1.0, 1.25, 1.5, 2.0, 3.0, 4.0, 5.0};
constexpr std::array<const char *, 12> zoomeintraege = {"5%",    "10%",   "25%",   "50 %",  "75 %",  "100 %",
                                                        "125 %", "150 %", "200 %", "300 %", "400 %", "500 %"};
// Text heights in millimetres. They are suggestions: the box is editable, and groesseaendern takes
// other numbers up to 1000.
constexpr std::array<const char *, 8> groesseneintraege = {"1,8", "2,5", "3,5", "5", "7", "10", "14", "20"};

// Placeholders: rows 0..46 of the drawing information are recognised.
constexpr int platzhalterzeilen = 47;

// The format of a style value over a text whose colour is textfarbe: raised
// wins over lowered (a value of 96 ends up raised).
QTextCharFormat stilformat(uint8_t wert, uint32_t textfarbe)
{
    QTextCharFormat f;
    f.setFontWeight((wert & stilfett) ? QFont::Bold : QFont::Normal);
    f.setFontItalic((wert & stilkursiv) != 0);
    f.setFontUnderline((wert & stilunterstrichen) != 0);
    f.setFontStrikeOut((wert & stildurchgestrichen) != 0);
    // The filled background shows as silver, or as red when the text itself is silver and would
    // vanish on it. formatstil recognises the style by exactly these two colours, so changing them
    // here means changing them there.
    const uint32_t hintergrund = (wert & stilhintergrund) ? (textfarbe == silber ? rot : silber) : weiss;
    f.setBackground(farbeinqcolor(hintergrund));
    f.setBaselineOffset(0.0);
    if (wert & stilhochgestellt)
        f.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    else if (wert & stiltiefgestellt)
        f.setVerticalAlignment(QTextCharFormat::AlignSubScript);
    else
        f.setVerticalAlignment(QTextCharFormat::AlignNormal);
    // The value is also stored in the format, cut to seven bits and with raised and lowered
    // resolved: 96 holds both 32 and 64, loses the 64 and is stored as 32.
    uint8_t wirksam = wert & 127;
    if ((wirksam & (stilhochgestellt | stiltiefgestellt)) == (stilhochgestellt | stiltiefgestellt))
        wirksam &= uint8_t(~stiltiefgestellt);
    f.setProperty(stilwerteigenschaft, int(wirksam));
    return f;
}

uint32_t textfarbevon(const QTextCharFormat &f)
{
    // A format without a text colour of its own counts as 0, which is black.
    return f.hasProperty(QTextFormat::ForegroundBrush) ? qrgbinfarbe(f.foreground().color().rgb()) : 0;
}

// The style value a character format shows.
uint8_t formatstil(const QTextCharFormat &f)
{
    // The way back from stilformat. It judges the visible attributes and not the stored style
    // value, so pasted text and text from an RTF file, which did not pass through stilformat, get
    // a style too.
    uint8_t wert = 0;
    if (f.fontWeight() >= QFont::DemiBold)
        wert |= stilfett;
    if (f.fontItalic())
        wert |= stilkursiv;
    if (f.fontUnderline())
        wert |= stilunterstrichen;
    if (f.fontStrikeOut())
        wert |= stildurchgestrichen;
    // A background in another colour, such as one that came with pasted text, is no style and is
    // lost when the text is read back.
    if (f.hasProperty(QTextFormat::BackgroundBrush) && f.background().style() != Qt::NoBrush) {
        const uint32_t h = qrgbinfarbe(f.background().color().rgb());
        if (h == silber || h == rot)
            wert |= stilhintergrund;
    }
    // Raised is tested first and so wins over lowered, as in stilformat. The baseline offset is
    // looked at too, because a format can be shifted without a vertical alignment.
    if (f.baselineOffset() > 0.0 || f.verticalAlignment() == QTextCharFormat::AlignSuperScript)
        wert |= stilhochgestellt;
    else if (f.baselineOffset() < 0.0 || f.verticalAlignment() == QTextCharFormat::AlignSubScript)
        wert |= stiltiefgestellt;
    return wert;
}

QToolButton *knopf(QToolBar *leiste, const char *name, const QString &text, const QString &hinweis,
                   bool umschalter = false)
{
    auto *k = new QToolButton(leiste);
    k->setObjectName(QString::fromLatin1(name));
    k->setText(text);
    k->setToolTip(hinweis);
    k->setCheckable(umschalter);
    k->setAutoRaise(true);
    leiste->addWidget(k);
    return k;
}

QSpinBox *zahlfeld(QWidget *eltern, const char *name, int min, int max)
{
    auto *f = new QSpinBox(eltern);
    f->setObjectName(QString::fromLatin1(name));
    f->setRange(min, max);
    return f;
}

// Characters of the special-character column, in Windows-1252.
struct Sonderzeichen
{
    const char *name;
    const char *hinweis;
    unsigned char code;
};
// The codes go through cp1252zuzeichen because Windows-1252 differs from Unicode between 128 and
// 159: 128 is the euro sign and 153 the trade mark sign there.
constexpr std::array<Sonderzeichen, 18> sonderzeichen = {{
    {"Button4", "Hochgestellte Eins einfügen", 185},  {"Button5", "Hochgestellte 2 einfügen", 178},
    {"Button6", "Hochgestellte 3 einfügen", 179},     {"Button7", "Plusminus-Zeichen einfügen", 177},
    {"Button8", "Einviertel einfügen", 188},          {"Button9", "Einhalb einfügen", 189},
    {"Button10", "Dreiviertel einfügen", 190},        {"Button11", "Durchmesserzeichen einfügen", 216},
    {"Button12", "Gradzeichen einfügen", 176},        {"Button13", "Divisionszeichen einfügen", 247},
    {"Button14", "Registrierte Marke einfügen", 174}, {"Button15", "Copyright-Zeichen einfügen", 169},
    {"Button3", "Warenzeichen einfügen", 153},        {"Button16", "Promillezeichen einfügen", 137},
    {"Button17", "Mikrozeichen einfügen", 181},       {"Button18", "Eurozeichen einfügen", 128},
    {"Button19", "ß einfügen", 223},                  {"Button21", "MikroUngefährzeichen einfügen", 126},
}};

// 3D buttons by code 0..8.
constexpr std::array<const char *, 9> dreidnamen = {"RadioButton7", "RadioButton10", "RadioButton9",
                                                    "RadioButton6", "RadioButton3",  "RadioButton4",
                                                    "RadioButton5", "RadioButton8",  "RadioButton11"};
// The index is the code of the effect: 0 is none, and code k from 1 to 8 stands for (k - 1) * 45
// degrees, so code 4 is 135°.
constexpr std::array<const char *, 9> dreidtexte = {"ohne", "0°", "45°", "90°", "135°", "180°", "225°", "270°", "315°"};

// Tool tips of buttons in the main window. done finds the buttons to enable by comparing these
// texts, so they have to match the tool tips there letter for letter.
constexpr std::array<const char *, 12> gruppenhinweise = {
    "Bearbeitungsfunktionen",  "Zoomfunktionen",     "Nullpunktfunktionen",   "Hilfslinienfunktionen",
    "Zeichenfunktionen",       "Flächenfunktionen",  "Konstruktionsfunktionen", "Werkzeugfunktionen",
    "Farbverlaufsfunktionen",  "Bitmapfunktionen",   "Textfunktionen",        "Bemaßungsfunktionen"};

// The gradient preview of the editor: the two text colours along the chosen
// direction, interpolated as the colour model says.
class Verlaufsfeld : public QWidget
{
public:
    // The direction is asked for at each painting through the function passed in, so after a
    // change a call of update is enough.
    Verlaufsfeld(QWidget *eltern, std::function<int()> richtung) : QWidget(eltern), richtung_(std::move(richtung)) {}

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter maler(this);
        const bool vertikal = richtung_() == 2;
        const int laenge = vertikal ? height() : width();
        // The colours come from werkzeugeinstellungen, not from the editor's own copies. That is
        // why the colour handlers write a new colour there at once before they call for a repaint.
        const std::vector<uint32_t> linien =
            verlaufslinien(werkzeugeinstellungen.farbe1, werkzeugeinstellungen.farbe2, laenge,
                           texteditorzustand.verlaufhls != 0, texteditorzustand.verlaufhls2 != 0);
        if (linien.empty())
            return;
        const int n = int(linien.size());
        for (int i = 0; i < n; ++i) {
            // The integer limits leave neither gaps nor overlaps, since each stripe ends where the
            // next begins and the last ends at laenge. Seven colours over 60 pixels give the
            // limits 0, 8, 17, 25, 34, 42, 51 and 60.
            const int von = i * laenge / n, bis = (i + 1) * laenge / n;
            const QRect streifen = vertikal ? QRect(0, von, width(), bis - von) : QRect(von, 0, bis - von, height());
            maler.fillRect(streifen, farbeinqcolor(linien[i]));
        }
    }

private:
    std::function<int()> richtung_;
};

// Items of the font list, each written in its own face at 8 points.
class Schriftlisteneintrag : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        // The base class fills the whole option first, including its font; setting the font before
        // this call would be undone by it.
        QStyledItemDelegate::initStyleOption(option, index);
        QFont schrift(index.data().toString());
        schrift.setPointSize(8);
        option->font = schrift;
    }
};

// Sets a flag for the lifetime of the guard and always clears it again.
struct Beschaeftigt
{
    TfTextEditor &editor;
    // The guard does not remember an earlier state: when an inner guard ends, the flag is off for
    // the outer one too. Code that goes on after such a call has to set it again, as FormShow does
    // after editorfuellen.
    explicit Beschaeftigt(TfTextEditor &e) : editor(e) { editor.setBusy(true); }
    ~Beschaeftigt() { editor.setBusy(false); }
};

} // namespace

// Builds the widgets and connects them; the values come from FormShow at each showing. No radio
// button is checked in here, because the toggled handlers reach for widgets that are created
// further down.
TfTextEditor::TfTextEditor(QWidget *eltern)
    : QDialog(eltern)
{
    setObjectName(QStringLiteral("fTextEditor"));
    setWindowTitle(QStringLiteral("Texteditor"));
    setModal(true);
    setMinimumSize(646, 480);
    setWindowFlag(Qt::WindowStaysOnTopHint);

    auto *haupt = new QVBoxLayout(this);

    // Tool bar.
    ToolBar1 = new QToolBar(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    spbNew = knopf(ToolBar1, "spbNew", QStringLiteral("N"), QStringLiteral("Neu"));
    spbOpen = knopf(ToolBar1, "spbOpen", QStringLiteral("Ö"), QStringLiteral("Öffnen"));
    spbSave = knopf(ToolBar1, "spbSave", QStringLiteral("S"), QStringLiteral("Speichern"));
    ToolBar1->addSeparator();
    spbCut = knopf(ToolBar1, "spbCut", QStringLiteral("✂"), QStringLiteral("Ausschneiden"));
    spbCopy = knopf(ToolBar1, "spbCopy", QStringLiteral("K"), QStringLiteral("Kopieren"));
    spbPaste = knopf(ToolBar1, "spbPaste", QStringLiteral("E"), QStringLiteral("Einfügen"));
    spbUndo = knopf(ToolBar1, "spbUndo", QStringLiteral("↶"), QStringLiteral("Rückgängig machen"));
    // Disabled until bearbeitenknoepfesetzen finds a selection, something to undo or something to
    // paste.
    for (QToolButton *k : {spbCut, spbCopy, spbPaste, spbUndo})
        k->setEnabled(false);
    ToolBar1->addSeparator();
    cbFontName = new QComboBox(ToolBar1);
    cbFontName->setObjectName(QStringLiteral("cbFontName"));
    cbFontName->setToolTip(QStringLiteral("Schriftart"));
    cbFontName->setMinimumContentsLength(16);
    cbFontName->setItemDelegate(new Schriftlisteneintrag(cbFontName));
    ToolBar1->addWidget(cbFontName);
    cbFontSize = new QComboBox(ToolBar1);
    cbFontSize->setObjectName(QStringLiteral("cbFontSize"));
    cbFontSize->setToolTip(QStringLiteral("Schriftgröße"));
    cbFontSize->setEditable(true);
    // A typed size takes effect but does not become an entry of the list.
    cbFontSize->setInsertPolicy(QComboBox::NoInsert);
    ToolBar1->addWidget(cbFontSize);
    ToolBar1->addSeparator();
    spbBold = knopf(ToolBar1, "spbBold", QStringLiteral("F"), QStringLiteral("Fett"), true);
    spbItalic = knopf(ToolBar1, "spbItalic", QStringLiteral("K"), QStringLiteral("Kursiv"), true);
    spbUnderline = knopf(ToolBar1, "spbUnderline", QStringLiteral("U"), QStringLiteral("Unterstrichen"), true);
    spbstrikeout = knopf(ToolBar1, "spbstrikeout", QStringLiteral("D"), QStringLiteral("Durchgestrichen"), true);
    Spbhoch = knopf(ToolBar1, "Spbhoch", QStringLiteral("x²"), QStringLiteral("Hochgestellt"), true);
    Spbtief = knopf(ToolBar1, "Spbtief", QStringLiteral("x₂"), QStringLiteral("Tiefgestellt"), true);
    spbhintergrund =
        knopf(ToolBar1, "spbhintergrund", QStringLiteral("H"), QStringLiteral("Mit Gefüllter Hintergrund"), true);
    ToolBar1->addSeparator();
    spbWordWrap =
        knopf(ToolBar1, "spbWordWrap", QStringLiteral("↵"), QStringLiteral("Zeilenumbruch ein-/ausschalten"), true);
    spbAlignLeft = knopf(ToolBar1, "spbAlignLeft", QStringLiteral("⇤"), QStringLiteral("Linksbündig"), true);
    spbAlignMiddle = knopf(ToolBar1, "spbAlignMiddle", QStringLiteral("↔"), QStringLiteral("Zentriert"), true);
    spbAlignRight = knopf(ToolBar1, "spbAlignRight", QStringLiteral("⇥"), QStringLiteral("Rechtsbündig"), true);
    // Makes the three alignment buttons exclude one another; the other checkable buttons of the
    // bar stay independent.
    auto *ausrichtgruppe = new QButtonGroup(this);
    ausrichtgruppe->setExclusive(true);
    for (QToolButton *k : {spbAlignLeft, spbAlignMiddle, spbAlignRight})
        ausrichtgruppe->addButton(k);
    textwinkel = new TFSpinEdit(ToolBar1);
    textwinkel->setObjectName(QStringLiteral("textwinkel"));
    textwinkel->setToolTip(QStringLiteral("Textdrehung"));
    textwinkel->setMinValue(-360);
    textwinkel->setMaxValue(360);
    ToolBar1->addWidget(textwinkel);
    ToolBar1->addWidget(new QLabel(QStringLiteral(" °"), ToolBar1));
    haupt->addWidget(ToolBar1);

    // Formatting panel: line width, line spacing, 3D effect, gradient, colours.
    Panel2 = new QWidget(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    auto *panel = new QHBoxLayout(Panel2);
    zeilenbreitelabel = new QLabel(QStringLiteral("Zeilenbreite:"), Panel2);
    SpinEdit3 = zahlfeld(Panel2, "SpinEdit3", 1, 999);
    SpinEdit3->setValue(200);
    zeilenbreiteeinheit = new QLabel(QStringLiteral("mm"), Panel2);
    panel->addWidget(zeilenbreitelabel);
    panel->addWidget(SpinEdit3);
    panel->addWidget(zeilenbreiteeinheit);
    panel->addWidget(new QLabel(QStringLiteral("Zeilenabstand:"), Panel2));
    // The text object keeps the spacing in a byte: the field ends at 255.
    SpinEdit1 = zahlfeld(Panel2, "SpinEdit1", 0, 255);
    panel->addWidget(SpinEdit1);
    panel->addWidget(new QLabel(QStringLiteral("%"), Panel2));

    dreidgruppe = new QGroupBox(QStringLiteral("3D-Effekt"), Panel2);
    dreidgruppe->setObjectName(QStringLiteral("dreidgruppe"));
    auto *dreid = new QGridLayout(dreidgruppe);
    for (int code = 0; code < 9; ++code) {
        auto *r = new QRadioButton(QString::fromUtf8(dreidtexte[code]), dreidgruppe);
        r->setObjectName(QString::fromLatin1(dreidnamen[code]));
        dreid->addWidget(r, code / 3, code % 3);
        dreidknoepfe[code] = r;
        // A change of choice emits toggled twice, for the button that goes off and the one that
        // goes on; the latter alone may act. The code is captured by value since the loop variable
        // changes.
        connect(r, &QRadioButton::toggled, this, [this, code](bool an) {
            if (an)
                dreidklick(uint8_t(code));
        });
    }
    tiefelabel = new QLabel(QStringLiteral("3D-Tiefe:"), dreidgruppe);
    SpinEdit2 = zahlfeld(dreidgruppe, "SpinEdit2", 1, 100);
    tiefeeinheit = new QLabel(QStringLiteral("%"), dreidgruppe);
    dreid->addWidget(tiefelabel, 3, 0);
    dreid->addWidget(SpinEdit2, 3, 1);
    dreid->addWidget(tiefeeinheit, 3, 2);
    panel->addWidget(dreidgruppe);

    verlaufgruppe = new QGroupBox(QStringLiteral("Farbverlauf"), Panel2);
    verlaufgruppe->setObjectName(QStringLiteral("verlaufgruppe"));
    auto *verlauf = new QGridLayout(verlaufgruppe);
    auto radio = [this](QWidget *eltern, const char *name, const char *text) {
        auto *r = new QRadioButton(QString::fromUtf8(text), eltern);
        r->setObjectName(QString::fromLatin1(name));
        return r;
    };
    RadioButton12 = radio(verlaufgruppe, "RadioButton12", "Ohne");
    RadioButton13 = radio(verlaufgruppe, "RadioButton13", "Horizontal");
    RadioButton14 = radio(verlaufgruppe, "RadioButton14", "Vertikal");
    // Radio buttons exclude one another among the children of one parent. The colour models get a
    // parent of their own, so that choosing one does not clear the direction.
    auto *modellgruppe = new QWidget(verlaufgruppe);
    auto *modell = new QVBoxLayout(modellgruppe);
    RadioButton15 = radio(modellgruppe, "RadioButton15", "RGB");
    RadioButton16 = radio(modellgruppe, "RadioButton16", "HLS 1");
    RadioButton17 = radio(modellgruppe, "RadioButton17", "HLS 2");
    for (QRadioButton *r : {RadioButton15, RadioButton16, RadioButton17})
        modell->addWidget(r);
    verlauf->addWidget(RadioButton12, 0, 0);
    verlauf->addWidget(RadioButton13, 1, 0);
    verlauf->addWidget(RadioButton14, 2, 0);
    verlauf->addWidget(modellgruppe, 0, 1, 3, 1);
    Verlaufspanel = new QWidget(verlaufgruppe);
    Verlaufspanel->setObjectName(QStringLiteral("Verlaufspanel"));
    auto *vorschau = new QVBoxLayout(Verlaufspanel);
    verlaufpaintbox = new Verlaufsfeld(Verlaufspanel, [this] {
        return RadioButton14->isChecked() ? 2 : RadioButton13->isChecked() ? 1 : 0;
    });
    verlaufpaintbox->setObjectName(QStringLiteral("verlaufpaintbox"));
    verlaufpaintbox->setToolTip(QStringLiteral("Verlaufsvorschau"));
    verlaufpaintbox->setMinimumSize(60, 20);
    vorschau->addWidget(verlaufpaintbox);
    verlauf->addWidget(Verlaufspanel, 0, 2, 3, 1);
    panel->addWidget(verlaufgruppe);
    connect(RadioButton12, &QRadioButton::toggled, this, [this](bool an) {
        if (an)
            verlaufrichtungklick(0);
    });
    connect(RadioButton13, &QRadioButton::toggled, this, [this](bool an) {
        if (an)
            verlaufrichtungklick(1);
    });
    connect(RadioButton14, &QRadioButton::toggled, this, [this](bool an) {
        if (an)
            verlaufrichtungklick(2);
    });
    connect(RadioButton15, &QRadioButton::toggled, this, [this](bool an) {
        // The model is held in two flags: RGB is 0 and 0, HLS 1 is 1 and 0, HLS 2 is 1 and 1. They
        // are set at the click and not at OK, because the preview reads them when it paints.
        if (an)
            texteditorzustand.verlaufhls = texteditorzustand.verlaufhls2 = 0;
        verlaufpaintbox->update();
    });
    connect(RadioButton16, &QRadioButton::toggled, this, [this](bool an) {
        if (an) {
            texteditorzustand.verlaufhls = 1;
            texteditorzustand.verlaufhls2 = 0;
        }
        verlaufpaintbox->update();
    });
    connect(RadioButton17, &QRadioButton::toggled, this, [this](bool an) {
        if (an)
            texteditorzustand.verlaufhls = texteditorzustand.verlaufhls2 = 1;
        verlaufpaintbox->update();
    });

    primaerfarbe = new QPushButton(Panel2);
    primaerfarbe->setObjectName(QStringLiteral("primaerfarbe"));
    primaerfarbe->setToolTip(QStringLiteral("Aktuelle Zeichenfarbe"));
    SpeedButton3 = new QPushButton(QStringLiteral("⇄"), Panel2);
    SpeedButton3->setObjectName(QStringLiteral("SpeedButton3"));
    sekundaerfarbe = new QPushButton(Panel2);
    sekundaerfarbe->setObjectName(QStringLiteral("sekundaerfarbe"));
    sekundaerfarbe->setToolTip(QStringLiteral("Aktuelle Zweitfarbe"));
    for (QPushButton *f : {primaerfarbe, SpeedButton3, sekundaerfarbe})
        panel->addWidget(f);
    panel->addStretch(1);
    haupt->addWidget(Panel2);

    // The text with the special-character column at its right.
    auto *mitte = new QHBoxLayout;
    ScrollBox1 = new QScrollArea(this);
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    ScrollBox1->setWidgetResizable(true);
    ScrollBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ScrollBox1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Created without a parent because setWidget hands it to the scroll area. layout fixes its
    // width to the line width, and the scroll area moves it when it is larger than the view.
    RichEdit1 = new QTextEdit;
    RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
    RichEdit1->setAcceptRichText(true);
    RichEdit1->setContextMenuPolicy(Qt::CustomContextMenu);
    ScrollBox1->setWidget(RichEdit1);
    mitte->addWidget(ScrollBox1, 1);
    Panel4 = new QWidget(this);
    Panel4->setObjectName(QStringLiteral("Panel4"));
    // Two columns of buttons of a fixed size, so that their characters stay
    // readable however high the text field is.
    auto *spalte = new QGridLayout(Panel4);
    spalte->setSpacing(1);
    int nummer = 0;
    for (const Sonderzeichen &z : sonderzeichen) {
        const QString zeichen(cp1252zuzeichen(z.code));
        auto *k = new QPushButton(zeichen, Panel4);
        k->setObjectName(QString::fromLatin1(z.name));
        k->setToolTip(QString::fromUtf8(z.hinweis));
        // The button must not take the focus, so that typing goes on in the text after the
        // insertion.
        k->setFocusPolicy(Qt::NoFocus);
        k->setFixedSize(30, 22);
        // Fills row by row with two buttons each: number 5 goes to row 2, column 1. The 18 buttons
        // use rows 0 to 8, and the stretch set below in row 9 takes up the remaining height.
        spalte->addWidget(k, nummer / 2, nummer % 2);
        ++nummer;
        connect(k, &QPushButton::clicked, this, [this, zeichen] { sonderzeicheneinfuegen(zeichen); });
    }
    spalte->setRowStretch((nummer + 1) / 2, 1);
    mitte->addWidget(Panel4);
    haupt->addLayout(mitte, 1);

    // Bottom panel: zoom, placeholder, sub-layer and the buttons.
    pBottom = new QWidget(this);
    pBottom->setObjectName(QStringLiteral("pBottom"));
    auto *unten = new QHBoxLayout(pBottom);
    ComboBox2 = new QComboBox(pBottom);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    ComboBox2->setToolTip(QStringLiteral("Darstellungsgröße im Editor"));
    for (const char *e : zoomeintraege)
        ComboBox2->addItem(QString::fromLatin1(e));
    unten->addWidget(ComboBox2);
    RadioButton1 = radio(pBottom, "RadioButton1", "Normaler Text");
    RadioButton2 = radio(pBottom, "RadioButton2", "Platzhalter");
    ComboBox1 = new QComboBox(pBottom);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    // Even hidden, the box carries the row of the placeholder: FormShow sets it and BitBtn1Click
    // reads it.
    ComboBox1->hide();
    for (QWidget *w : {static_cast<QWidget *>(RadioButton1), static_cast<QWidget *>(RadioButton2),
                       static_cast<QWidget *>(ComboBox1)})
        unten->addWidget(w);
    unten->addStretch(1);
    EbenenBox = new QComboBox(pBottom);
    EbenenBox->setObjectName(QStringLiteral("EbenenBox"));
    EbenenBox->setToolTip(QStringLiteral("Unterebene"));
    unten->addWidget(EbenenBox);
    Button1 = new QPushButton(QStringLiteral("als &Standard"), pBottom);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->hide();
    BitBtn1 = new QPushButton(QStringLiteral("&OK"), pBottom);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setDefault(true);
    BitBtn1->setAutoDefault(false);
    BitBtn2 = new QPushButton(QStringLiteral("A&bbrechen"), pBottom);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn2->setAutoDefault(false);
    Button2 = new QPushButton(QStringLiteral("&Hilfe"), pBottom);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setAutoDefault(false);
    for (QPushButton *k : {Button1, BitBtn1, BitBtn2, Button2})
        unten->addWidget(k);
    haupt->addWidget(pBottom);

    // Context menu of the text.
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Ausschneiden1 = PopupMenu1->addAction(QStringLiteral("&Ausschneiden"));
    Kopieren1 = PopupMenu1->addAction(QStringLiteral("&Kopieren"));
    Einfuegen1 = PopupMenu1->addAction(QStringLiteral("&Einfügen"));
    PopupMenu1->addSeparator();
    Loeschen1 = PopupMenu1->addAction(QStringLiteral("&Löschen"));
    PopupMenu1->addSeparator();
    Hintergrundfarbe1 = PopupMenu1->addAction(QStringLiteral("&Hintergrundfarbe ändern..."));

    // Handlers.
    connect(spbNew, &QToolButton::clicked, RichEdit1, &QTextEdit::clear);
    connect(spbOpen, &QToolButton::clicked, this, [this] { spbOpenClick(); });
    connect(spbSave, &QToolButton::clicked, this, [this] { spbSaveClick(); });
    connect(spbCut, &QToolButton::clicked, RichEdit1, &QTextEdit::cut);
    connect(spbCopy, &QToolButton::clicked, RichEdit1, &QTextEdit::copy);
    connect(spbPaste, &QToolButton::clicked, RichEdit1, &QTextEdit::paste);
    connect(spbUndo, &QToolButton::clicked, this, [this] {
        if (RichEdit1->document()->isUndoAvailable())
            RichEdit1->undo();
    });
    connect(Ausschneiden1, &QAction::triggered, RichEdit1, &QTextEdit::cut);
    connect(Kopieren1, &QAction::triggered, RichEdit1, &QTextEdit::copy);
    connect(Einfuegen1, &QAction::triggered, RichEdit1, &QTextEdit::paste);
    connect(Loeschen1, &QAction::triggered, this, [this] { RichEdit1->textCursor().removeSelectedText(); });
    // Changes the palette of the text field and nothing in the document, so the colour is a matter
    // of the display.
    connect(Hintergrundfarbe1, &QAction::triggered, this, [this] {
        uint32_t farbe = weiss;
        if (farbewaehlen(farbe)) {
            QPalette p = RichEdit1->palette();
            p.setColor(QPalette::Base, farbeinqcolor(farbe));
            RichEdit1->setPalette(p);
        }
    });
    connect(RichEdit1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &p) { PopupMenu1->popup(RichEdit1->mapToGlobal(p)); });
    // While FBusy is set, changes made by the code do not lead to zeilenbegrenzen, whose own
    // deletion would otherwise call it again.
    connect(RichEdit1, &QTextEdit::textChanged, this, [this] {
        if (!FBusy)
            zeilenbegrenzen();
    });
    connect(RichEdit1, &QTextEdit::selectionChanged, this, [this] {
        if (!FBusy)
            bearbeitenknoepfesetzen();
    });
    connect(RichEdit1, &QTextEdit::cursorPositionChanged, this, [this] {
        if (!FBusy)
            bearbeitenknoepfesetzen();
    });
    // textActivated reports a choice by the user alone, so filling and setting the box in FormShow
    // does not reach schriftaendern.
    connect(cbFontName, &QComboBox::textActivated, this, [this] { schriftaendern(); });
    // This signal comes at each keystroke and also when the code sets the text, which is why
    // groesseaendern blocks the box's signals while it corrects the entry.
    connect(cbFontSize, &QComboBox::editTextChanged, this, [this] { groesseaendern(); });
    for (QToolButton *k : {spbBold, spbItalic, spbUnderline, spbstrikeout, spbhintergrund})
        connect(k, &QToolButton::clicked, this, [this] { formatanwenden(); });
    // Raised and lowered are one group in which both may be up.
    connect(Spbhoch, &QToolButton::clicked, this, [this](bool an) {
        // Switching one on releases the other, and switching it off leaves both up. setChecked
        // emits no clicked signal, so the two handlers do not call each other.
        if (an)
            Spbtief->setChecked(false);
        formatanwenden();
    });
    connect(Spbtief, &QToolButton::clicked, this, [this](bool an) {
        if (an)
            Spbhoch->setChecked(false);
        formatanwenden();
    });
    connect(spbAlignLeft, &QToolButton::clicked, this, [this] { ausrichten(0, true); });
    connect(spbAlignMiddle, &QToolButton::clicked, this, [this] { ausrichten(1, true); });
    connect(spbAlignRight, &QToolButton::clicked, this, [this] { ausrichten(2, true); });
    connect(spbWordWrap, &QToolButton::clicked, this, [this] { spbWordWrapClick(); });
    connect(SpinEdit3, &QSpinBox::valueChanged, this, [this] { layout(); });
    // The constructor sets the index further down, when the dialog is not visible yet and has
    // neither text nor size; zoomaendern must not run for that.
    connect(ComboBox2, &QComboBox::currentIndexChanged, this, [this] {
        if (isVisible())
            zoomaendern();
    });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
    connect(Button2, &QPushButton::clicked, this, [] { hilfethemazeigen(512); });
    connect(Button1, &QPushButton::clicked, this, [this] {
        werkzeugeinstellungen.deffontname = cbFontName->currentText();
        werkzeugeinstellungen.deftextheigth = cbFontSize->currentText();
    });
    connect(primaerfarbe, &QPushButton::clicked, this, [this] { primaerfarbeClick(); });
    connect(sekundaerfarbe, &QPushButton::clicked, this, [this] { sekundaerfarbeClick(); });
    connect(SpeedButton3, &QPushButton::clicked, this, [this] { farbentauschen(); });

    // The filter sees focus changes of the size box, and focus changes and Return in the number
    // fields, before the fields handle them.
    cbFontSize->lineEdit()->installEventFilter(this);
    for (QWidget *feld : {static_cast<QWidget *>(SpinEdit1), static_cast<QWidget *>(SpinEdit2),
                          static_cast<QWidget *>(SpinEdit3), static_cast<QWidget *>(textwinkel)})
        feld->installEventFilter(this);

    // An index from the settings that lies outside the table falls back to 5, which is 100 %.
    ComboBox2->setCurrentIndex(werkzeugeinstellungen.editorzoom < zoomskalen.size() ? werkzeugeinstellungen.editorzoom
                                                                                   : 5);
    farbfeldsetzen(primaerfarbe, 0);
    farbfeldsetzen(sekundaerfarbe, 0);
}

bool TfTextEditor::eventFilter(QObject *objekt, QEvent *ereignis)
{
    if (objekt == cbFontSize->lineEdit()) {
        // Remembers the size on entering the box, so that groesseaendern can put it back when
        // something other than a number is typed.
        if (ereignis->type() == QEvent::FocusIn)
            FLetzteGroesse = cbFontSize->currentText();
        // Leaving an empty box refills it from the text's current size.
        if (ereignis->type() == QEvent::FocusOut && cbFontSize->currentText().isEmpty() && TextSizeFaktor > 0.0) {
            const int pixel = RichEdit1->currentCharFormat().property(QTextFormat::FontPixelSize).toInt();
            cbFontSize->setEditText(QString::number(runden(pixel / TextSizeFaktor)));
        }
    } else if (ereignis->type() == QEvent::KeyPress) {
        const int taste = static_cast<QKeyEvent *>(ereignis)->key();
        // Return in a number field ends the entry and moves to the text. Returning true swallows
        // the key, which would otherwise go on to the dialog and press its default button, OK.
        if (taste == Qt::Key_Return || taste == Qt::Key_Enter) {
            RichEdit1->setFocus();
            if (objekt == SpinEdit3)
                layout();
            return true;
        }
    } else if (ereignis->type() == QEvent::FocusOut && objekt == SpinEdit3) {
        layout();
    }
    return QDialog::eventFilter(objekt, ereignis);
}

// ---- Text interface -------------------------------------------------------

QString TfTextEditor::Line(int index) const
{
    // An index outside the stored lines gives an empty string, so callers may ask beyond the end.
    return index >= 0 && index < FZeilen.size() ? FZeilen[index] : QString();
}

// Stores the line without touching the document, which is filled when the dialog is shown. Gaps
// are closed with empty lines: setting index 2 in an empty list gives three lines. A negative
// index is ignored.
void TfTextEditor::SetLine(int index, const QString &wert)
{
    if (index < 0)
        return;
    while (FZeilen.size() <= index)
        FZeilen.append(QString());
    FZeilen[index] = wert;
}

QString TfTextEditor::Style(int index) const
{
    return index >= 0 && index < FStile.size() ? FStile[index] : QString();
}

// The string needs one style character for each character of the line with the same index.
// editorfuellen lays all style strings end to end, so one that is too short shifts the styles of
// the lines after it.
void TfTextEditor::SetStyle(int index, const QString &wert)
{
    if (index < 0)
        return;
    while (FStile.size() <= index)
        FStile.append(QString());
    FStile[index] = wert;
}

void TfTextEditor::clear()
{
    // The old value is put back instead of using the guard, so the method can also be called while
    // the editor is already busy.
    const bool war = FBusy;
    FBusy = true;
    RichEdit1->clear();
    FBusy = war;
    FZeilen.clear();
    FStile.clear();
}

// The format is 0 for left, 1 for centred, 2 for right and 4 for text without word wrap, whatever
// alignment is remembered.
float TfTextEditor::TextFormat() const
{
    if (!spbWordWrap->isChecked())
        return 4.0f;
    return FAusrichtung == 1 ? 1.0f : FAusrichtung == 2 ? 2.0f : 0.0f;
}

// Takes over the alignment alone: 4 becomes left here, and the wrapping itself follows
// texteditorzustand.absatzformat in FormShow.
void TfTextEditor::setTextFormat(float wert)
{
    FAusrichtung = wert == 1.0f ? 1 : wert == 2.0f ? 2 : 0;
}

// Gives the bold, italic and underlined bits at the cursor. Strike-out, background, raised and
// lowered are left out; they travel in the style strings.
float TfTextEditor::TextStyle() const
{
    const uint8_t stil = formatstil(RichEdit1->currentCharFormat());
    return float(stil & (stilfett | stilkursiv | stilunterstrichen));
}

void TfTextEditor::setTextStyle(float wert)
{
    // The raw value is kept for editorfuellen, which accepts 1 to 15 and so strike-out as well.
    // The format set here takes whole numbers from 1 to 7; anything else, such as 2.5, gives plain
    // text.
    FStilwert = wert;
    uint8_t stil = 0;
    if (wert >= 1.0f && wert <= 7.0f && wert == float(int(wert)))
        stil = uint8_t(wert);
    QTextCharFormat f;
    f.setFontWeight((stil & stilfett) ? QFont::Bold : QFont::Normal);
    f.setFontItalic((stil & stilkursiv) != 0);
    f.setFontUnderline((stil & stilunterstrichen) != 0);
    f.setFontStrikeOut(false);
    RichEdit1->mergeCurrentCharFormat(f);
}

void TfTextEditor::setTextHoehe(float wert)
{
    // Rounds to two decimals, so 3.456 becomes 3.46.
    FTextHoehe = float(double(runden(double(wert) * 100.0)) / 100.0);
}

// Besides muting the handlers this locks the tool bar and the bottom panel against the user.
// Places that set FBusy directly want the muting without the locking.
void TfTextEditor::setBusy(bool wert)
{
    FBusy = wert;
    ToolBar1->setEnabled(!wert);
    pBottom->setEnabled(!wert);
}

// ---- Filling and reading back ---------------------------------------------

void TfTextEditor::knoepfeausformat(const QTextCharFormat &format)
{
    // Does not touch the raised, lowered and background buttons; editorfuellen releases those
    // itself. setChecked emits no clicked signal, so formatanwenden does not run and the text
    // stays as it is.
    const uint8_t stil = formatstil(format);
    spbBold->setChecked(stil & stilfett);
    spbItalic->setChecked(stil & stilkursiv);
    spbUnderline->setChecked(stil & stilunterstrichen);
    spbstrikeout->setChecked(stil & stildurchgestrichen);
}

// Merges the format in three places: the characters, the paragraph formats, which also cover empty
// lines, and the format for the next typing. Merging keeps attributes that the format does not
// name. The callers set FBusy around it because the document reports a change.
void TfTextEditor::ganzertextformat(const QTextCharFormat &format)
{
    QTextCursor c(RichEdit1->document());
    c.select(QTextCursor::Document);
    c.mergeCharFormat(format);
    c.mergeBlockCharFormat(format);
    RichEdit1->mergeCurrentCharFormat(format);
}

// Builds the document from FZeilen and FStile: first the lines in the text colour, then the styles
// run by run, at last size and colour over everything. It needs TextName, TextFarbe, FStilwert and
// the stored lines beforehand.
void TfTextEditor::editorfuellen()
{
    Beschaeftigt beschaeftigt(*this);
    QTextDocument *dokument = RichEdit1->document();
    RichEdit1->clear();
    if (RichEdit1->isVisible())
        RichEdit1->setFocus();

    // The lines, one paragraph each.
    QTextCursor c(dokument);
    QTextCharFormat zeilenformat;
    zeilenformat.setForeground(farbeinqcolor(TextFarbe));
    zeilenformat.setFontFamilies({TextName});
    for (int i = 0; i < FZeilen.size(); ++i) {
        // The break goes between the lines, not after the last, so the document has as many
        // paragraphs as there are lines.
        if (i > 0)
            c.insertBlock();
        c.insertText(FZeilen[i], zeilenformat);
    }

    // Default style: the bits 1..8 of FStilwert when it is one of 1 to 15.
    uint8_t standard = 0;
    if (FStilwert >= 1.0f && FStilwert <= 15.0f && FStilwert == float(int(FStilwert)))
        standard = uint8_t(FStilwert);
    QTextCharFormat vorgabe = stilformat(standard, TextFarbe);
    // The size is kept at 1 or more, since a pixel size of 0 is no valid font size. FBasisgroesse
    // can be 0 here because FormShow computes it after this method.
    vorgabe.setProperty(QTextFormat::FontPixelSize, FBasisgroesse > 0 ? FBasisgroesse : 1);
    spbstrikeout->setChecked(standard & stildurchgestrichen);
    spbBold->setChecked(standard & stilfett);
    spbItalic->setChecked(standard & stilkursiv);
    spbUnderline->setChecked(standard & stilunterstrichen);

    // Without characters there is nothing a style run could be merged into, so the default style
    // goes into the paragraph and the typing format instead.
    if (dokument->isEmpty()) {
        QTextCursor leer(dokument);
        leer.mergeBlockCharFormat(vorgabe);
        RichEdit1->setCurrentCharFormat(vorgabe);
        knoepfeausformat(vorgabe);
    } else {
        // The style text runs over the whole text with two positions per line
        // break (carriage return and line feed); each maps to a document
        // position: the return to the paragraph end, the line feed to none.
        QString stiltext = FStile.join(QStringLiteral("\r\n"));
        // Entry i is the document position of character i of the style text, or -1 for none.
        // Example: the lines "AB" and "C" give 0, 1, 2, -1, 3, where 2 is the end of the first
        // paragraph and -1 the line feed.
        std::vector<int> dokpos;
        for (QTextBlock b = dokument->begin(); b.isValid(); b = b.next()) {
            const int laenge = b.length() - 1;
            for (int j = 0; j < laenge; ++j)
                dokpos.push_back(b.position() + j);
            if (b.next().isValid()) {
                dokpos.push_back(b.position() + laenge);
                dokpos.push_back(-1);
            }
        }
        // Styles beyond the text are ignored, and text beyond the styles keeps the format it was
        // inserted with.
        const int n = int(std::min<qsizetype>(stiltext.size(), qsizetype(dokpos.size())));
        int p = 0;
        while (p < n) {
            // Equal neighbouring style characters are gathered into one run from p to q - 1, so
            // that a long line in one style costs a single merge.
            int q = p + 1;
            while (q < n && stiltext[q] == stiltext[p])
                ++q;
            const QChar zeichen = stiltext[p];
            // The two characters of a line break are no style characters and must not be decoded
            // as such; they count as style 0.
            const uint8_t wert = (zeichen == QChar(13) || zeichen == QChar(10)) ? 0 : stilzeichenlesen(QString(zeichen));
            int von = -1, bis = -1;
            for (int i = p; i < q; ++i)
                if (dokpos[i] >= 0) {
                    if (von < 0)
                        von = dokpos[i];
                    bis = dokpos[i] + 1;
                }
            // A run made up of a line feed alone has no document position and is skipped.
            // Otherwise bis stands one behind the last character, as a cursor selection needs it.
            if (von >= 0) {
                QTextCursor lauf(dokument);
                lauf.setPosition(von);
                lauf.setPosition(bis, QTextCursor::KeepAnchor);
                // The text colour is read from the run itself, because stilformat picks the
                // background colour by it.
                lauf.mergeCharFormat(stilformat(wert, textfarbevon(lauf.charFormat())));
            }
            p = q;
        }
        knoepfeausformat(RichEdit1->textCursor().charFormat());
    }

    Spbhoch->setChecked(false);
    Spbtief->setChecked(false);
    spbhintergrund->setChecked(false);
    // Carries size and colour alone, so merging it over the whole text leaves the styles set above
    // in place.
    QTextCharFormat ganz;
    ganz.setProperty(QTextFormat::FontPixelSize, FBasisgroesse > 0 ? FBasisgroesse : 1);
    ganz.setForeground(farbeinqcolor(TextFarbe));
    ganzertextformat(ganz);
    QTextCursor anfang(dokument);
    RichEdit1->setTextCursor(anfang);
    Connected = true;
}

// Rebuilds FZeilen and FStile from the document. Both lists end up with one entry per paragraph,
// and each style string matches its line in length, as editorfuellen needs it.
void TfTextEditor::editorauslesen()
{
    struct Zeigen
    {
        TfTextEditor &e;
        // Runs however the method is left, so the text field does not stay frozen when something
        // throws.
        ~Zeigen()
        {
            e.Connected = false;
            e.RichEdit1->setUpdatesEnabled(true);
        }
    };
    Beschaeftigt beschaeftigt(*this);
    Zeigen zeigen{*this};
    FStile.clear();
    FZeilen.clear();
    RichEdit1->setUpdatesEnabled(false);
    for (QTextBlock b = RichEdit1->document()->begin(); b.isValid(); b = b.next()) {
        const QString zeile = b.text();
        QString stile;
        stile.reserve(zeile.size());
        // A fragment is a stretch of equal format, so one style character is formed for it and
        // repeated over its length. An empty paragraph has no fragments and gets an empty style
        // string.
        for (auto f = b.begin(); !f.atEnd(); ++f) {
            const QTextFragment teil = f.fragment();
            if (!teil.isValid())
                continue;
            QString zeichen;
            stilzeichenbilden(formatstil(teil.charFormat()), zeichen);
            // A fragment may hold a character outside the BMP as two units:
            // each unit of the line gets its style character.
            stile += zeichen.repeated(teil.length());
        }
        FZeilen.append(zeile);
        FStile.append(stile.left(zeile.size()));
    }
}

void TfTextEditor::zeilenbegrenzen()
{
    QTextDocument *dokument = RichEdit1->document();
    // A limit below 1 means no limit.
    if (dokument->blockCount() <= MaxLines || MaxLines < 1)
        return;
    Beschaeftigt beschaeftigt(*this);
    // Everything after the end of the last line allowed goes in one step.
    QTextCursor c(dokument);
    // A block's length includes its separator, so length - 1 is the end of its text. With a limit
    // of 3 the selection starts behind the text of the third line and takes its separator along;
    // otherwise an empty fourth line would remain.
    c.setPosition(dokument->findBlockByNumber(MaxLines - 1).position() +
                  dokument->findBlockByNumber(MaxLines - 1).length() - 1);
    c.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    c.removeSelectedText();
    // The title shows the limit as a sign that lines were cut off.
    setWindowTitle(QString::number(MaxLines));
}

void TfTextEditor::LoadFromFile(const QString &dateiname)
{
    QFile datei(dateiname);
    // A name that is no file ends silently; a file that exists but cannot be opened gives a
    // message.
    if (!QFileInfo(dateiname).isFile())
        return;
    if (!datei.open(QIODevice::ReadOnly)) {
        meldungzeigen(QStringLiteral("Die Datei ") + dateiname + QStringLiteral(" kann nicht gelesen werden."),
                      Meldungsart::Fehler, KnopfOk);
        return;
    }
    Beschaeftigt beschaeftigt(*this);
    // The file goes into a document of its own first: RTF keeps its formats,
    // any other file is plain text.
    QTextDocument geladen;
    const QByteArray daten = datei.readAll();
    if (QFileInfo(dateiname).suffix().toUpper() == QStringLiteral("RTF")) {
        QString fehler;
        if (!rtflesen(daten, geladen, &fehler)) {
            meldungzeigen(fehler, Meldungsart::Fehler, KnopfOk);
            return;
        }
    } else {
        QString text = cp1252zutext(daten);
        // The pair has to be replaced before the single carriage return, otherwise each Windows
        // line end would become two breaks.
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        text.replace(QChar(13), QChar(10));
        if (text.endsWith(QChar(10)))
            text.chop(1); // a final line break ends the last line
        geladen.setPlainText(text);
    }
    QTextCursor auswahl(&geladen);
    auswahl.select(QTextCursor::Document);
    if (geladen.blockCount() > MaxLines && MaxLines > 0) {
        meldungzeigen(QStringLiteral("Achtung: Es werden nur bis zu ") + QString::number(MaxLines) +
                          QStringLiteral(" Zeilen unterstützt."),
                      Meldungsart::Information, KnopfOk);
        // Narrows the selection to the text of the first MaxLines paragraphs, without the
        // separator behind the last. The guard keeps zeilenbegrenzen from running on the
        // insertion, so the limit has to be met here.
        const QTextBlock letzte = geladen.findBlockByNumber(MaxLines - 1);
        auswahl.setPosition(0);
        auswahl.setPosition(letzte.position() + letzte.length() - 1, QTextCursor::KeepAnchor);
    }
    // The text moves straight into the editor; the user's clipboard is not
    // touched. Tab characters are removed.
    RichEdit1->clear();
    QTextCursor c(RichEdit1->document());
    c.insertFragment(auswahl.selection());
    QTextCursor tab(RichEdit1->document());
    // The search goes on from where the last tab was removed and gives a null cursor once there
    // are none left.
    while (!(tab = RichEdit1->document()->find(QString(QChar(9)), tab)).isNull())
        tab.removeSelectedText();
}

// ---- Showing and closing --------------------------------------------------

void TfTextEditor::showEvent(QShowEvent *ereignis)
{
    QDialog::showEvent(ereignis);
    // A spontaneous event comes from the window system, for instance when a minimised window
    // returns. Running FormShow then would refill the editor from the stored lines and lose what
    // was typed.
    if (!ereignis->spontaneous())
        FormShow();
}

void TfTextEditor::resizeEvent(QResizeEvent *ereignis)
{
    QDialog::resizeEvent(ereignis);
    if (isVisible())
        layout();
}

// Brings the controls and the document into line with the caller's values at each showing. The
// order matters: later steps correct what the handlers of earlier ones changed, and size and word
// wrap need the filled document.
void TfTextEditor::FormShow()
{
    // Anything but OK leaves the editor cancelled.
    texteditorzustand.texteditorabbruch = 1;
    // 1. Sub-layer box.
    unterebenenlistekopieren(*EbenenBox);
    // objektfolie counts from 1, the box from 0.
    EbenenBox->setCurrentIndex(texteditorzustand.objektfolie - 1);
    // 2.-3.
    RadioButton1->hide();
    RadioButton2->hide();
    primaer_ = werkzeugeinstellungen.farbe1;
    sekundaer_ = werkzeugeinstellungen.farbe2;
    farbfeldsetzen(primaerfarbe, primaer_);
    farbfeldsetzen(sekundaerfarbe, sekundaer_);
    SpinEdit1->setValue(texteditorzustand.zeilenabstand);
    SpinEdit2->setValue(texteditorzustand.dreidtiefe);
    // 4. Colour model and direction of the gradient.
    const uint8_t verlauf = texteditorzustand.textverlauf;
    // The stored number is the direction, 1 horizontal or 2 vertical, plus 50 for HLS 1 or 100 for
    // HLS 2: 52 is vertical with HLS 1, 101 horizontal with HLS 2. The larger offset has to be
    // tested first.
    int richtung = verlauf;
    if (verlauf > 100) {
        RadioButton17->setChecked(true);
        richtung -= 100;
    } else if (verlauf > 50) {
        RadioButton16->setChecked(true);
        richtung -= 50;
    } else {
        RadioButton15->setChecked(true);
    }
    (richtung == 2 ? RadioButton14 : richtung == 1 ? RadioButton13 : RadioButton12)->setChecked(true);
    // Called directly as well, because setChecked emits nothing when the button is still checked
    // from the last showing, and the dependent controls would then keep their old state.
    verlaufrichtungklick(richtung == 1 || richtung == 2 ? richtung : 0);
    // 5. 3D effect.
    if (texteditorzustand.dreideffekt <= 8) {
        // Effect and gradient exclude each other: if both are stored, the effect wins, since
        // dreidklick switches the gradient to none.
        dreidknoepfe[texteditorzustand.dreideffekt]->setChecked(true);
        dreidklick(texteditorzustand.dreideffekt);
    }
    // 6.
    const bool ohneverlauf = RadioButton12->isChecked();
    // dreidklick hides the second colour for code 0 even when a gradient is chosen, so its
    // visibility is settled here from both choices together.
    const bool ohnedreid = dreidknoepfe[0]->isChecked();
    SpeedButton3->setVisible(!(ohneverlauf && ohnedreid));
    sekundaerfarbe->setVisible(!(ohneverlauf && ohnedreid));
    for (QWidget *w : {static_cast<QWidget *>(tiefelabel), static_cast<QWidget *>(SpinEdit2),
                       static_cast<QWidget *>(tiefeeinheit)})
        w->setVisible(!ohnedreid);

    // 7. Preparing the editor.
    {
        Beschaeftigt beschaeftigt(*this);
        cbFontSize->blockSignals(true);
        cbFontSize->clear();
        for (const char *g : groesseneintraege)
            cbFontSize->addItem(QString::fromLatin1(g));
        RichEdit1->setFocus();
        QTextCharFormat schrift;
        schrift.setFontFamilies({TextName});
        schrift.setForeground(farbeinqcolor(TextFarbe));
        ganzertextformat(schrift);
        // The number gets the decimal sign in use, so a height of 2.5 reads "2,5" where that is a
        // comma.
        cbFontSize->setEditText(QString::number(double(FTextHoehe), 'g', 7).replace(QChar('.'), dezimaltrenner()));
        FLetzteGroesse = cbFontSize->currentText();
        cbFontSize->blockSignals(false);
        ausrichten(FAusrichtung, false);
        (FAusrichtung == 1 ? spbAlignMiddle : FAusrichtung == 2 ? spbAlignRight : spbAlignLeft)->setChecked(true);
        FProgrammordner = QCoreApplication::applicationDirPath();
        cbFontName->clear();
        editorfuellen();
        // The guard inside editorfuellen has cleared the flag and unlocked the bar when it ended,
        // so both are set again for the rest of this block.
        FBusy = true;
        ToolBar1->setEnabled(false);
        // The text keeps its font also when the font list lacks it.
        ganzertextformat(schrift);
        RichEdit1->setTextCursor(QTextCursor(RichEdit1->document()));
        cbFontName->addItems(QFontDatabase::families());
        // A font this machine lacks (a drawing from elsewhere, the default
        // "Arial") is still named in the box, first in the list.
        if (!TextName.isEmpty() && cbFontName->findText(TextName) < 0)
            cbFontName->insertItem(0, TextName);
        cbFontName->setCurrentIndex(cbFontName->findText(TextName));
    }
    // Has to stand behind the block: while FBusy is set the method returns at once and the text
    // would keep the makeshift size from editorfuellen.
    groesseaendern();
    bearbeitenknoepfesetzen();

    // 9. Word wrap from the paragraph format.
    const bool umbruch = texteditorzustand.absatzformat != 4;
    // Paragraph format 4 is text without word wrap. Alignment has no use there, so its buttons
    // disappear.
    spbWordWrap->setChecked(umbruch);
    RichEdit1->setLineWrapMode(umbruch ? QTextEdit::WidgetWidth : QTextEdit::NoWrap);
    for (QToolButton *k : {spbAlignLeft, spbAlignMiddle, spbAlignRight})
        k->setVisible(umbruch);
    layout();

    // 10. Normal mode.
    ComboBox1->clear();
    // Column 2 of the table is the caption of a variable, column 0 the stored name. The rows of
    // the box equal those of the table, which lets BitBtn1Click look up the name by the index of
    // the box.
    for (int zeile = 0; zeile < projektdatenzeilen; ++zeile)
        ComboBox1->addItem(projektdatentabelle.zelle(zeile, 2));
    ComboBox1->setCurrentIndex(0);
    ComboBox1->setEnabled(false);
    RichEdit1->setReadOnly(false);
    RadioButton1->setChecked(true);
    platzhalter_ = false;

    // 11. Insertion format from the buttons.
    formatanwenden();

    // 12. Placeholder mode for a first line naming a stored variable.
    QTextDocument *dokument = RichEdit1->document();
    if (!dokument->isEmpty()) {
        const QString erste = dokument->firstBlock().text();
        for (int zeile = 0; zeile < platzhalterzeilen; ++zeile) {
            // The first line has to equal a stored name completely. The test for emptiness keeps
            // an empty first line from matching an empty table cell.
            if (erste != projektdatentabelle.zelle(zeile, 0) || erste.isEmpty())
                continue;
            ComboBox1->setCurrentIndex(zeile);
            ComboBox1->setEnabled(true);
            RichEdit1->setReadOnly(true);
            RadioButton2->setChecked(true);
            platzhalter_ = true;
            const bool war = FBusy;
            FBusy = true;
            QTextCursor c(dokument->firstBlock());
            c.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
            // The caption between dollar signs is for display; BitBtn1Click puts the stored name
            // back. The cursor can edit although the field is read-only for the user, and the flag
            // mutes the handlers meanwhile.
            c.insertText(QStringLiteral("$") + projektdatentabelle.zelle(zeile, 2) + QStringLiteral("$"));
            FBusy = war;
            break;
        }
    }

    // 13.
    Verlaufspanel->setVisible(!RadioButton12->isChecked());

    // 14. The text takes the text colour.
    TextFarbe = letztedialogfarbe_;
    QTextCharFormat farbe;
    farbe.setForeground(farbeinqcolor(werkzeugeinstellungen.farbe1));
    {
        const bool war = FBusy;
        FBusy = true;
        ganzertextformat(farbe);
        FBusy = war;
    }
    RichEdit1->setTextCursor(QTextCursor(dokument));

    // 15.-16.
    zoomaendern();
    RichEdit1->setLineWrapMode(spbWordWrap->isChecked() ? QTextEdit::WidgetWidth : QTextEdit::NoWrap);

    // 17. A comment is written below its heading line.
    if (global.funktion == 508 && dokument->blockCount() > 1)
        RichEdit1->setTextCursor(QTextCursor(dokument->findBlockByNumber(1)));
}

void TfTextEditor::BitBtn1Click()
{
    // The stored name has to replace the displayed caption before editorauslesen reads the text,
    // or the caption itself would end up in the drawing.
    if (platzhalter_) {
        QTextCursor c(RichEdit1->document()->firstBlock());
        c.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        const bool war = FBusy;
        FBusy = true;
        c.insertText(projektdatentabelle.zelle(ComboBox1->currentIndex(), 0));
        FBusy = war;
    }
    // This is the one place in the editor that reports success; FormShow has preset the value to
    // cancelled.
    texteditorzustand.texteditorabbruch = 0;
    werkzeugeinstellungen.farbe1 = primaer_;
    werkzeugeinstellungen.farbe2 = sekundaer_;
    texteditorzustand.dreidtiefe = uint8_t(SpinEdit2->value());
    texteditorzustand.zeilenabstand = uint8_t(std::min(SpinEdit1->value(), 255));
    for (int code = 0; code < 9; ++code)
        if (dreidknoepfe[code]->isChecked())
            texteditorzustand.dreideffekt = uint8_t(code);
    // The reverse of the decoding in FormShow: horizontal with HLS 2 gives 1 + 100 = 101. Without
    // a direction the value stays 0 whichever colour model is chosen.
    uint8_t verlauf = RadioButton13->isChecked() ? 1 : RadioButton14->isChecked() ? 2 : 0;
    if (verlauf != 0)
        verlauf += RadioButton16->isChecked() ? 50 : RadioButton17->isChecked() ? 100 : 0;
    texteditorzustand.textverlauf = verlauf;
    // A missing font leaves the list without a choice: the default stays.
    if (!cbFontName->currentText().isEmpty())
        werkzeugeinstellungen.deffontname = cbFontName->currentText();
    werkzeugeinstellungen.deftextheigth = cbFontSize->currentText();
    // Comes before accept, so that the lines and styles are ready when the modal run returns to
    // the caller.
    editorauslesen();
    accept();
}

void TfTextEditor::BitBtn2Click()
{
    texteditorzustand.texteditorabbruch = 1;
    reject();
}

// OK, the cancel button, Escape and the close box all end here through accept or reject, so what
// has to happen at each closing belongs in this method. It enables the main window's group buttons
// again.
void TfTextEditor::done(int ergebnis)
{
    Connected = false;
    if (QMainWindow *fenster = raumfenster().hauptfenster())
        for (QToolButton *k : fenster->findChildren<QToolButton *>())
            for (const char *hinweis : gruppenhinweise)
                if (k->toolTip() == QString::fromUtf8(hinweis))
                    k->setEnabled(true);
    QDialog::done(ergebnis);
}

// ---- Formatting ---------------------------------------------------------

void TfTextEditor::formatanwenden()
{
    // Collects the state of the buttons into one style value, for example bold with raised. With a
    // selection the format goes to the selected text, otherwise to what is typed next.
    uint8_t stil = 0;
    if (spbBold->isChecked())
        stil |= stilfett;
    if (spbItalic->isChecked())
        stil |= stilkursiv;
    if (spbUnderline->isChecked())
        stil |= stilunterstrichen;
    if (spbstrikeout->isChecked())
        stil |= stildurchgestrichen;
    if (spbhintergrund->isChecked())
        stil |= 16;
    if (Spbhoch->isChecked())
        stil |= 32;
    else if (Spbtief->isChecked())
        stil |= 64;
    const uint32_t textfarbe = textfarbevon(RichEdit1->currentCharFormat());
    RichEdit1->mergeCurrentCharFormat(stilformat(stil, textfarbe));
    // The second colour is offered when something uses it: a filled background, a gradient or a 3D
    // effect.
    sekundaerfarbe->setVisible(spbhintergrund->isChecked() || !RadioButton12->isChecked() ||
                               !dreidknoepfe[0]->isChecked());
}

// Pixels per millimetre, rounded to a whole number: 96 dpi give 3.78 and so 4. Without a screen 96
// dpi are assumed.
int TfTextEditor::bildschirmpixelpromm() const
{
    const QScreen *s = screen() ? screen() : QGuiApplication::primaryScreen();
    const double dpi = s ? s->logicalDotsPerInch() : 96.0;
    return int(runden(dpi * 0.03937007874015748));
}

void TfTextEditor::groesseaendern()
{
    if (FBusy)
        return;
    TextSizeFaktor = bildschirmpixelpromm();
    double wert = 0.0;
    const QString text = cbFontSize->currentText();
    cbFontSize->blockSignals(true);
    if (!text.isEmpty()) {
        // Text that is no number is replaced by the last valid size; a valid one becomes the new
        // fallback. An empty box is left alone so that the user can clear it and type anew.
        if (!zahllesen(text, wert))
            cbFontSize->setEditText(FLetzteGroesse);
        else
            FLetzteGroesse = text;
        if (zahllesen(cbFontSize->currentText(), wert) && wert > 1000.0)
            cbFontSize->setEditText(QStringLiteral("1000"));
    }
    cbFontSize->blockSignals(false);
    wert = 0.0;
    zahllesen(cbFontSize->currentText(), wert);
    setTextHoehe(float(wert));
    // Example: height 5 at 4 pixels per millimetre gives 5 * 4 * 1.38 / 1.1 = 25.09, so 25, and at
    // 200 % the text is shown with 50 pixels. FBasisgroesse stays free of the zoom.
    FBasisgroesse = int(runden(double(FTextHoehe) * TextSizeFaktor * 1.38 / 1.1));
    const int pixel = int(runden(FBasisgroesse * texteditorzustand.editorzoomfaktor));
    // A size that comes out as 0, as from an empty box, leaves the text as it was.
    if (pixel > 0) {
        QTextCharFormat f;
        f.setProperty(QTextFormat::FontPixelSize, pixel);
        FBusy = true;
        ganzertextformat(f);
        // Can simply be cleared, since the method does not get past its first lines when the flag
        // is set.
        FBusy = false;
        RichEdit1->setTextCursor(QTextCursor(RichEdit1->document()));
    }
}

void TfTextEditor::zoomaendern()
{
    const int index = ComboBox2->currentIndex();
    // The choice goes into the settings at once. With nothing chosen, index -1, entry 0 is saved
    // and the zoom factor keeps its value.
    werkzeugeinstellungen.editorzoom = uint8_t(std::max(index, 0));
    TextSizeFaktor = bildschirmpixelpromm();
    double wert = 0.0;
    zahllesen(cbFontSize->currentText(), wert);
    setTextHoehe(float(wert));
    if (index >= 0 && index < int(zoomskalen.size()))
        texteditorzustand.editorzoomfaktor = zoomskalen[index];
    FBasisgroesse = int(runden(double(FTextHoehe) * TextSizeFaktor));
    const int pixel = int(runden(FBasisgroesse * texteditorzustand.editorzoomfaktor));
    if (pixel > 0) {
        QTextCharFormat f;
        f.setProperty(QTextFormat::FontPixelSize, pixel);
        const bool war = FBusy;
        FBusy = true;
        ganzertextformat(f);
        FBusy = war;
        RichEdit1->setTextCursor(QTextCursor(RichEdit1->document()));
    }
    // The wrapping width depends on the zoom, so it is computed again; otherwise the lines would
    // break at other places than before.
    layout();
}

void TfTextEditor::schriftaendern()
{
    // The font belongs to the text as a whole: it is merged over the entire document, and a
    // selection does not limit it.
    TextName = cbFontName->currentText();
    QTextCharFormat f;
    f.setFontFamilies({TextName});
    const bool war = FBusy;
    FBusy = true;
    ganzertextformat(f);
    FBusy = war;
    RichEdit1->setTextCursor(QTextCursor(RichEdit1->document()));
}

// Aligns all paragraphs alike. Calls with vomknopf false show the remembered alignment again,
// after filling or loading, and leave FAusrichtung as it is.
void TfTextEditor::ausrichten(uint8_t ausrichtung, bool vomknopf)
{
    const Qt::Alignment a = ausrichtung == 1 ? Qt::AlignHCenter : ausrichtung == 2 ? Qt::AlignRight : Qt::AlignLeft;
    QTextCursor c(RichEdit1->document());
    c.select(QTextCursor::Document);
    QTextBlockFormat f;
    f.setAlignment(a);
    const bool war = FBusy;
    FBusy = true;
    c.mergeBlockFormat(f);
    FBusy = war;
    RichEdit1->setTextCursor(QTextCursor(RichEdit1->document()));
    if (vomknopf)
        FAusrichtung = ausrichtung;
}

void TfTextEditor::spbWordWrapClick()
{
    const bool an = spbWordWrap->isChecked();
    RichEdit1->setLineWrapMode(an ? QTextEdit::WidgetWidth : QTextEdit::NoWrap);
    for (QToolButton *k : {spbAlignLeft, spbAlignMiddle, spbAlignRight})
        k->setVisible(an);
    layout();
}

void TfTextEditor::layout()
{
    // The resize of a visible dialog comes back here through resizeEvent; as the width is then
    // 922, it is not asked for again.
    if (width() < 922)
        resize(922, height());
    const bool an = spbWordWrap->isChecked();
    for (QWidget *w : {static_cast<QWidget *>(zeilenbreitelabel), static_cast<QWidget *>(SpinEdit3),
                       static_cast<QWidget *>(zeilenbreiteeinheit)})
        w->setVisible(an);
    if (an) {
        // The wrapping width on the screen shows the line width at the display scale.
        const int breite =
            int(runden(SpinEdit3->value() * TextSizeFaktor * texteditorzustand.editorzoomfaktor));
        // Example: a line width of 200 mm at 4 pixels per millimetre gives 800 pixels, at a zoom
        // of 50 % 400. At least 1 pixel is kept in case size factor or zoom is still 0.
        RichEdit1->setFixedWidth(std::max(breite, 1));
    } else {
        // setFixedWidth set both limits, so both have to be opened for the field to follow the
        // window again.
        RichEdit1->setMinimumWidth(0);
        RichEdit1->setMaximumWidth(QWIDGETSIZE_MAX);
    }
    RichEdit1->update();
}

void TfTextEditor::bearbeitenknoepfesetzen()
{
    const bool auswahl = RichEdit1->textCursor().hasSelection();
    for (QToolButton *k : {spbCut, spbCopy})
        k->setEnabled(auswahl);
    for (QAction *a : {Ausschneiden1, Kopieren1, Loeschen1})
        a->setEnabled(auswahl);
    spbUndo->setEnabled(RichEdit1->document()->isUndoAvailable());
    const QMimeData *daten = QApplication::clipboard()->mimeData();
    // Pasting is offered for text and HTML; a clipboard with other contents, such as an image,
    // does not count.
    const bool einfuegbar = daten && (daten->hasText() || daten->hasHtml());
    spbPaste->setEnabled(einfuegbar && !platzhalter_);
    Einfuegen1->setEnabled(einfuegbar);
}

void TfTextEditor::sonderzeicheneinfuegen(const QString &zeichen)
{
    // The test protects the displayed placeholder, because a cursor would insert even into a
    // read-only field. A selection is replaced by the character.
    if (!RichEdit1->isReadOnly())
        RichEdit1->textCursor().insertText(zeichen);
}

// ---- Files --------------------------------------------------------------

void TfTextEditor::spbOpenClick()
{
    Dateiwahl wahl;
    wahl.filter = QStringLiteral("Alle unterstützten Formate|*.txt;*.rtf|TextFiles|*.txt|RichTextFormat|*.rtf|Alle "
                                 "Dateien|*.*");
    wahl.ordner = FProgrammordner;
    const Dateiwahlergebnis ergebnis = dateiwaehlen(this, wahl);
    if (!ergebnis.gewaehlt || !QFileInfo(ergebnis.dateiname).isFile())
        return;
    RichEdit1->clear();
    LoadFromFile(ergebnis.dateiname);
    // LoadFromFile has ended its own guard, so a new one is needed. Alignment, size and colour of
    // the editor then replace those of the file, while attributes not named here, such as bold,
    // remain.
    Beschaeftigt beschaeftigt(*this);
    ausrichten(FAusrichtung, false);
    QTextCharFormat f;
    f.setProperty(QTextFormat::FontPixelSize, FBasisgroesse > 0 ? FBasisgroesse : 1);
    f.setForeground(farbeinqcolor(TextFarbe));
    ganzertextformat(f);
    RichEdit1->setTextCursor(QTextCursor(RichEdit1->document()));
}

void TfTextEditor::spbSaveClick()
{
    Dateiwahl wahl;
    wahl.filter = QStringLiteral("Alle unterstützten Formate|*.rtf;*.txt|TextFiles|*.txt|RichTextFormat|*.rtf|Alle "
                                 "Dateien|*.*");
    wahl.ordner = FProgrammordner;
    wahl.speichern = true;
    const Dateiwahlergebnis ergebnis = dateiwaehlen(this, wahl);
    if (!ergebnis.gewaehlt)
        return;
    QString name = ergebnis.dateiname;
    // A name without a suffix is saved as RTF, which keeps the formats.
    if (QFileInfo(name).suffix().isEmpty())
        name += QStringLiteral(".rtf");
    // QSaveFile writes beside the target and replaces it when finished, so a failed save leaves an
    // existing file as it was.
    QSaveFile datei(name);
    if (!datei.open(QIODevice::WriteOnly)) {
        meldungzeigen(QStringLiteral("Die Datei ") + name + QStringLiteral(" kann nicht geschrieben werden."),
                      Meldungsart::Fehler, KnopfOk);
        return;
    }
    QByteArray daten;
    if (QFileInfo(name).suffix().toUpper() == QStringLiteral("RTF")) {
        daten = rtfschreiben(*RichEdit1->document());
    } else {
        // Any suffix other than RTF gives plain text in Windows-1252 without styles. The last line
        // gets a line break too, which LoadFromFile takes off again.
        for (QTextBlock b = RichEdit1->document()->begin(); b.isValid(); b = b.next())
            daten += textzucp1252(b.text()) + "\r\n";
    }
    datei.write(daten);
    if (!dateiabschliessen(datei))
        meldungzeigen(QStringLiteral("Die Datei ") + name + QStringLiteral(" kann nicht geschrieben werden."),
                      Meldungsart::Fehler, KnopfOk);
}

// ---- Settings of the text object ----------------------------------------

void TfTextEditor::farbfeldsetzen(QPushButton *feld, uint32_t farbe)
{
    feld->setStyleSheet(QStringLiteral("background-color: %1").arg(farbeinqcolor(farbe).name()));
    // The plain colour value is kept as a property of the button, next to the style sheet that
    // displays it.
    feld->setProperty("farbe", uint(farbe));
}

// The parameter carries the start colour in and the chosen one out. After a cancel it is
// unchanged, and callers have to stop on false.
bool TfTextEditor::farbewaehlen(uint32_t &farbe)
{
    QColorDialog dialog(farbeinqcolor(farbe), this);
    dialog.setObjectName(QStringLiteral("ColorDialog1"));
    if (formausfuehren(dialog) != QDialog::Accepted)
        return false;
    farbe = qrgbinfarbe(dialog.currentColor().rgb());
    letztedialogfarbe_ = farbe;
    return true;
}

void TfTextEditor::primaerfarbeClick()
{
    uint32_t farbe = primaer_;
    if (!farbewaehlen(farbe))
        return;
    QTextCharFormat f;
    f.setForeground(farbeinqcolor(farbe));
    const bool war = FBusy;
    // Recolouring the text is no typing by the user, so the line limit and the button states are
    // not checked for it.
    FBusy = true;
    ganzertextformat(f);
    FBusy = war;
    RichEdit1->setTextCursor(QTextCursor(RichEdit1->document()));
    TextFarbe = farbe;
    primaer_ = farbe;
    werkzeugeinstellungen.farbe1 = farbe;
    farbfeldsetzen(primaerfarbe, farbe);
    verlaufpaintbox->update();
}

void TfTextEditor::sekundaerfarbeClick()
{
    uint32_t farbe = sekundaer_;
    if (!farbewaehlen(farbe))
        return;
    sekundaer_ = farbe;
    // Written to the settings before the repaint, since the preview takes its colours from there.
    // The text is not recoloured, as the second colour does not appear in the editor's document.
    werkzeugeinstellungen.farbe2 = farbe;
    farbfeldsetzen(sekundaerfarbe, farbe);
    verlaufpaintbox->update();
}

void TfTextEditor::farbentauschen()
{
    // The preview is repainted last, after both settings hold their new values.
    std::swap(primaer_, sekundaer_);
    werkzeugeinstellungen.farbe1 = primaer_;
    werkzeugeinstellungen.farbe2 = sekundaer_;
    farbfeldsetzen(primaerfarbe, primaer_);
    farbfeldsetzen(sekundaerfarbe, sekundaer_);
    verlaufpaintbox->update();
}

void TfTextEditor::verlaufrichtungklick(int richtung)
{
    if (richtung == 0) {
        dreidgruppe->setEnabled(true);
        Verlaufspanel->hide();
        SpeedButton3->hide();
        sekundaerfarbe->hide();
        spbhintergrund->show();
        return;
    }
    // Checking "ohne" can run dreidklick(0), which hides the second colour and the swap button.
    // The calls of show therefore have to come after it.
    dreidknoepfe[0]->setChecked(true);
    dreidgruppe->setEnabled(false);
    Verlaufspanel->show();
    verlaufpaintbox->update();
    SpeedButton3->show();
    // A gradient and a filled background do not go together: the style is switched off and applied
    // with formatanwenden before its button disappears.
    spbhintergrund->setChecked(false);
    formatanwenden();
    spbhintergrund->hide();
    sekundaerfarbe->show();
}

void TfTextEditor::dreidklick(uint8_t code)
{
    const bool an = code != 0;
    if (an) {
        // Can run verlaufrichtungklick(0), which hides the second colour; the loop below shows it
        // again and so must come last. The two handlers do not chase each other, because each
        // checks the other's "none" button, and that case checks nothing further.
        RadioButton12->setChecked(true);
        verlaufgruppe->setEnabled(false);
    } else {
        verlaufgruppe->setEnabled(true);
    }
    for (QWidget *w : {static_cast<QWidget *>(SpeedButton3), static_cast<QWidget *>(sekundaerfarbe),
                       static_cast<QWidget *>(tiefelabel), static_cast<QWidget *>(SpinEdit2),
                       static_cast<QWidget *>(tiefeeinheit)})
        w->setVisible(an);
}

// Finds the dialog by its object name and gives null when there is none or the form found is of
// another class, so callers have to test the result.
TfTextEditor *texteditor()
{
    return dynamic_cast<TfTextEditor *>(formsuchen(QStringLiteral("fTextEditor")));
}

int texteditorausfuehren(TfTextEditor &editor)
{
    const int ergebnis = formausfuehren(editor);
    raumfenster().menuesperren(false);
    return ergebnis;
}
