/*
 * Edits the line patterns and the choice of offered styles directly in the shared tables global
 * and linienstile, so changes take effect while the dialog is still open. Showing the form takes a
 * backup and fills the fields; an edit stores its value, and linienvorschauzeichnen then redraws
 * the preview and the style's icon in the check list and in the main window's lists. Cancelling
 * puts the backup back and redraws the icons, while ok_buttonClick rebuilds the main window's
 * lists of offered styles. The flag unterdrueckt_ and signal blockers keep values set by the
 * program from being taken for user input. The free functions at the end find the form and do
 * nothing, or work without it, when there is none.
 */
#include "shell/stile/linienstildialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "kernel/speicher/attributzugriff.h"
#include "kernel/speicher/global.h"
#include "platform/dateiwahl.h"
#include "platform/formlauf.h"
#include "platform/hilfe.h"
#include "platform/steuerelemente/fspinedit.h"
#include "platform/steuerelemente/zahlfeldauswertung.h"
#include "platform/zahlen.h"
#include "render/linienstilbilder.h"
#include "platform/steuerelemente/dialogknoepfe.h"
#include "shell/fenster/formen.h"
#include "shell/fenster/raumfenster.h"
#include "shell/stile/schraffurdialog.h"
#include "shell/stile/stiftwahl.h"

namespace {

constexpr int linienstilhilfethema = 541;
const QString zlmfilter = QStringLiteral("Linienmuster (*.zlm)|*.zlm");

// The main window's style lists: the first four the dialog fills with the
// offered styles, the others keep the full list.
const char *const stillisten[] = {"ComboBox6",  "ComboBox7",  "ComboBox11", "ComboBox20",
                                  "ComboBox13", "ComboBox18", "ComboBox26", "ComboBox30"};
// Splits stillisten by position, so the order of the names matters: a list moved across this
// border would have its rows translated to the wrong styles by linienstilwahlstil.
constexpr int angebotslistenanzahl = 4;

// The groups of the check list: "Alle", "Standard", "Komplexe", "Einfache".
struct Gruppe
{
    const char *an;
    const char *aus;
    // First and last position in the check list, counted from 0, both included.
    int von, bis;
};
// Check list positions, not style numbers: 11 standard styles (0 to 10), then 20 complex ones (11
// to 30) and 20 simple ones (31 to 50).
constexpr Gruppe gruppen[] = {
    {"Alle an", "Alle aus", 0, linienstillistenlaenge - 1},
    {"Standard an", "Standard aus", 0, 10},
    {"Komplexe an", "Komplexe aus", 11, 30},
    {"Einfache an", "Einfache aus", 31, 50},
};

// One hint per column of the definition grid; column c, counted from 1, takes entry c - 1.
const char *const symbolhinweise[abschnittspaltenanzahl] = {
    "Punkt", "kurze Linie", "lange Linie", "senkrechte Linie", "schräge Linie",
    "schräge Linie", "Quadrat", "Raute", "Kreis", "Füllung",
};

QIcon linienicon(const QImage &bild)
{
    return QIcon(QPixmap::fromImage(bild));
}

// A style list of the main window itself, never a namesake in a dialog it owns.
QComboBox *fensterliste(const char *name)
{
    QMainWindow *fenster = raumfenster().hauptfenster();
    if (!fenster)
        return nullptr;
    const QString listenname = QString::fromLatin1(name);
    // The window's own list is the one its index finds, unless a dialog's of
    // the same name comes first.
    if (QComboBox *liste = raumfenster().komponente<QComboBox>(listenname); liste && liste->window() == fenster)
        return liste;
    for (QComboBox *liste : fenster->findChildren<QComboBox *>(listenname))
        if (liste->window() == fenster)
            return liste;
    return nullptr;
}

// The preview strip: shows the dialog's picture, drawn anew when the strip
// changed its size.
class Vorschaustreifen : public QWidget
{
public:
    // Keeps a reference to the dialog's picture, not a copy, so whatever zeichnen_ draws is what
    // gets painted next. The picture must therefore exist for as long as the strip paints.
    Vorschaustreifen(QWidget *besitzer, std::function<void()> zeichnen, const QImage &bild)
        : QWidget(besitzer), zeichnen_(std::move(zeichnen)), bild_(bild)
    {
        setMinimumSize(320, 36);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        // The picture starts out empty, so the first painting draws it too. Later paintings at the
        // same size reuse it.
        if (bild_.size() != size())
            zeichnen_();
        QPainter maler(this);
        maler.drawImage(0, 0, bild_);
    }

private:
    std::function<void()> zeichnen_;
    const QImage &bild_;
};

} // namespace

// ---------------------------------------------------------------- the form

Tlinien_form::Tlinien_form(QWidget *besitzer) : QDialog(besitzer)
{
    setWindowTitle(QStringLiteral("Linienstile"));
    auto *spalten = new QHBoxLayout;
    auto *links = new QVBoxLayout;

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));

    // "Einfache Muster"
    TabSheet1 = new QWidget(PageControl1);
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    auto *einfach = new QVBoxLayout(TabSheet1);
    auto *nameneinfach = new QHBoxLayout;
    nameneinfach->addWidget(new QLabel(QStringLiteral("Bezeichnung:"), TabSheet1));
    ComboBox1 = new QComboBox(TabSheet1);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setMinimumContentsLength(20);
    nameneinfach->addWidget(ComboBox1, 1);
    rename_btn = dialogknopf(TabSheet1, "rename_btn", "Umbenennen...");
    nameneinfach->addWidget(rename_btn);
    einfach->addLayout(nameneinfach);
    auto *striche = new QGroupBox(QStringLiteral(" Strichlängen "), TabSheet1);
    auto *strichraster = new QGridLayout(striche);
    // Two fields to a row, each taking three cells for label, field and unit. Field 4 lands in row
    // 1 with its label in column 3, the field in column 4 and "mm" in column 5. Odd fields are
    // lengths with the pen down, even ones with the pen up.
    for (int i = 1; i <= strichsegmentanzahl; ++i) {
        const int zeile = (i - 1) / 2;
        const int spalte = ((i - 1) % 2) * 3;
        strichraster->addWidget(
            new QLabel(i % 2 ? QStringLiteral("Stift unten:") : QStringLiteral("Stift oben:"), striche), zeile,
            spalte);
        auto *feld = new TFSpinEdit(striche);
        feld->setObjectName(QStringLiteral("abstand%1").arg(i));
        feld->setMinValue(0.0);
        feld->setMaxValue(100.0);
        feld->setIncrement(0.5);
        feld->setPrecision(1);
        feld->setValue(5.0);
        abstand[i] = feld;
        strichraster->addWidget(feld, zeile, spalte + 1);
        strichraster->addWidget(new QLabel(QStringLiteral("mm"), striche), zeile, spalte + 2);
        connect(feld, &TFSpinEdit::OnExit, this, [this, feld] { abstand1Exit(feld); });
        connect(feld, &TFSpinEdit::OnUpDownClick, this, [this, feld] { abstand1Exit(feld); });
        // Entering a field only redraws the preview; storing waits until the field is left or its
        // arrows are used.
        connect(feld, &TFSpinEdit::OnEnter, this, [this] { abstand1Click(); });
    }
    einfach->addWidget(striche);
    auto *dxf = new QHBoxLayout;
    dxf->addWidget(new QLabel(QStringLiteral("Ins DXF-Format exportieren als :"), TabSheet1));
    ComboBox2 = new QComboBox(TabSheet1);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    ComboBox2->setIconSize(QSize(linienbildbreite, linienbildhoehe));
    dxf->addWidget(ComboBox2);
    dxf->addStretch();
    einfach->addLayout(dxf);
    einfach->addStretch();
    PageControl1->addTab(TabSheet1, QStringLiteral("Einfache Muster"));

    // "Komplexe Muster"
    TabSheet2 = new QWidget(PageControl1);
    TabSheet2->setObjectName(QStringLiteral("TabSheet2"));
    auto *komplex = new QVBoxLayout(TabSheet2);
    auto *namenkomplex = new QHBoxLayout;
    namenkomplex->addWidget(new QLabel(QStringLiteral("Bezeichnung:"), TabSheet2));
    namen = new QComboBox(TabSheet2);
    namen->setObjectName(QStringLiteral("namen"));
    namen->setMinimumContentsLength(20);
    namenkomplex->addWidget(namen, 1);
    rename_btn2 = dialogknopf(TabSheet2, "rename_btn2", "Umbenennen...");
    namenkomplex->addWidget(rename_btn2);
    komplex->addLayout(namenkomplex);
    auto *definition = new QGroupBox(QStringLiteral(" Definition "), TabSheet2);
    auto *raster = new QGridLayout(definition);
    raster->setVerticalSpacing(0);
    for (int c = 1; c <= abschnittspaltenanzahl; ++c) {
        auto *bild = new QLabel(definition);
        bild->setPixmap(QPixmap::fromImage(abschnittsymbolbild(c)));
        bild->setToolTip(QString::fromUtf8(symbolhinweise[c - 1]));
        bild->setAlignment(Qt::AlignCenter);
        raster->addWidget(bild, 0, c);
    }
    for (int s = 1; s <= strichsegmentanzahl; ++s) {
        raster->addWidget(new QLabel(QStringLiteral("Abschnitt %1:").arg(s), definition), s, 0);
        for (int c = 1; c <= abschnittspaltenanzahl; ++c) {
            auto *kasten = new QCheckBox(definition);
            // Numbered row by row: section 3, column 4 is CheckBox24.
            kasten->setObjectName(QStringLiteral("CheckBox%1").arg(10 * (s - 1) + c));
            kasten->setToolTip(QString::fromUtf8(symbolhinweise[c - 1]));
            symbolkasten[s][c] = kasten;
            raster->addWidget(kasten, s, c, Qt::AlignCenter);
            // clicked answers the user only, so setzemuster can tick boxes without changing the
            // stored pattern.
            connect(kasten, &QCheckBox::clicked, this, [this, s, c] { symbolkastenClick(s, c); });
        }
    }
    komplex->addWidget(definition);
    RadioButton1 = new QRadioButton(QStringLiteral("Abschnittslänge abhängig von der Stiftbreite"), TabSheet2);
    RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    RadioButton1->setChecked(true);
    komplex->addWidget(RadioButton1);
    auto *fest = new QHBoxLayout;
    // Has the same parent as RadioButton1, which makes the two exclude each other without a button
    // group.
    RadioButton2 = new QRadioButton(QStringLiteral("Abschnittslänge fest: "), TabSheet2);
    RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
    fest->addWidget(RadioButton2);
    FSpinEdit1 = new TFSpinEdit(TabSheet2);
    FSpinEdit1->setObjectName(QStringLiteral("FSpinEdit1"));
    FSpinEdit1->setMinValue(0.01);
    FSpinEdit1->setMaxValue(10.0);
    FSpinEdit1->setIncrement(1.0);
    FSpinEdit1->setPrecision(2);
    FSpinEdit1->setValue(1.0);
    FSpinEdit1->setMaximumWidth(FSpinEdit1->fontMetrics().horizontalAdvance(QStringLiteral("00,00")) + 40);
    fest->addWidget(FSpinEdit1);
    fest->addWidget(new QLabel(QStringLiteral("mm"), TabSheet2));
    fest->addStretch();
    komplex->addLayout(fest);
    komplex->addStretch();
    PageControl1->addTab(TabSheet2, QStringLiteral("Komplexe Muster"));
    links->addWidget(PageControl1);

    auto *vorschaugruppe = new QGroupBox(QStringLiteral("Vorschau"), this);
    auto *vorschaulayout = new QVBoxLayout(vorschaugruppe);
    LinienVorschau = new Vorschaustreifen(vorschaugruppe, [this] { vorschauzeichnen(); }, vorschau_);
    LinienVorschau->setObjectName(QStringLiteral("LinienVorschau"));
    vorschaulayout->addWidget(LinienVorschau);
    links->addWidget(vorschaugruppe);
    spalten->addLayout(links, 1);

    // "Verfügbare Linienstile"
    auto *verfuegbar = new QGroupBox(QStringLiteral("Verfügbare Linienstile"), this);
    auto *rechts = new QVBoxLayout(verfuegbar);
    CheckListBox1 = new QListWidget(verfuegbar);
    CheckListBox1->setObjectName(QStringLiteral("CheckListBox1"));
    CheckListBox1->setIconSize(QSize(linienbildbreite, linienbildhoehe));
    CheckListBox1->setMinimumWidth(linienbildbreite + 70);
    rechts->addWidget(CheckListBox1, 1);
    auto *gruppenraster = new QGridLayout;
    for (int g = 0; g < 4; ++g) {
        for (int an = 0; an < 2; ++an) {
            // Here an counts columns: 0 is the "an" button and 1 the "aus" button. With g = 2 and
            // an = 1 the number is 5, which gives Button12 with the caption "Komplexe aus".
            const int nummer = 2 * g + an; // Button7..Button14: "an" before "aus"
            const Gruppe &gruppe = gruppen[g];
            QPushButton *k = dialogknopf(verfuegbar, QStringLiteral("Button%1").arg(7 + nummer).toLatin1().constData(),
                                   an == 0 ? gruppe.an : gruppe.aus);
            gruppenknopf[nummer] = k;
            gruppenraster->addWidget(k, g, an);
            connect(k, &QPushButton::clicked, this,
                    [this, gruppe, an] { gruppeschalten(gruppe.von, gruppe.bis, an == 0); });
        }
    }
    rechts->addLayout(gruppenraster);
    spalten->addWidget(verfuegbar);

    auto *knoepfe = new QHBoxLayout;
    ok_button = dialogknopf(this, "ok_button", "&OK");
    ok_button->setDefault(true);
    Button2 = dialogknopf(this, "Button2", "A&bbrechen");
    Button3 = dialogknopf(this, "Button3", "&Hilfe");
    AlsStandard_Btn = dialogknopf(this, "AlsStandard_Btn", "als &Standard");
    Button1 = dialogknopf(this, "Button1", "&Laden...");
    Button4 = dialogknopf(this, "Button4", "S&peichern...");
    for (QPushButton *k : {ok_button, Button2, Button3})
        knoepfe->addWidget(k);
    knoepfe->addStretch();
    for (QPushButton *k : {AlsStandard_Btn, Button1, Button4})
        knoepfe->addWidget(k);

    auto *ganz = new QVBoxLayout(this);
    ganz->addLayout(spalten, 1);
    ganz->addLayout(knoepfe);

    connect(ok_button, &QPushButton::clicked, this, [this] { ok_buttonClick(true); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(AlsStandard_Btn, &QPushButton::clicked, this, [this] { AlsStandard_BtnClick(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    connect(rename_btn, &QPushButton::clicked, this, [this] { rename_btnClick(false); });
    connect(rename_btn2, &QPushButton::clicked, this, [this] { rename_btnClick(true); });
    connect(namen, &QComboBox::currentIndexChanged, this, [this] {
        if (!unterdrueckt_)
            namenChange();
    });
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, [this] {
        if (!unterdrueckt_)
            ComboBox1Change();
    });
    // activated comes only from a choice by the user, so einfachesmusterzeigen can set the entry
    // without the pattern being stored again.
    connect(ComboBox2, &QComboBox::activated, this, [this] { ComboBox2Change(); });
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int seite) {
        if (unterdrueckt_)
            return;
        seite == 0 ? TabSheet1Show() : TabSheet2Show();
    });
    connect(RadioButton1, &QRadioButton::clicked, this, [this] { RadioButton1Click(); });
    connect(RadioButton2, &QRadioButton::clicked, this, [this] { RadioButton2Click(); });
    connect(FSpinEdit1, &TFSpinEdit::OnChange, this, [this] {
        if (!unterdrueckt_)
            FSpinEdit1Change();
    });
    // Qt reports every change of an item here, a new icon or size as well as a tick. Code that
    // alters items therefore blocks the signal or sets unterdrueckt_ first.
    connect(CheckListBox1, &QListWidget::itemChanged, this, [this](QListWidgetItem *eintrag) {
        if (unterdrueckt_)
            return;
        const int p = CheckListBox1->row(eintrag);
        if (p >= 0 && p < linienstillistenlaenge)
            linienstile.linienstilangeboten[static_cast<std::size_t>(p)] =
                eintrag->checkState() == Qt::Checked ? 1 : 0;
    });
    // Comes last because it fills lists that must exist by then.
    FormCreate();
}

void Tlinien_form::FormCreate()
{
    const QSize bildgroesse(linienbildbreite, linienbildhoehe);
    {
        // The new items have no tick yet. Without the blocker, setting their flags would run the
        // itemChanged handler, which would store 0 for each style and lose the offered choice
        // before checklisteanzeigen shows it.
        const QSignalBlocker sperre(CheckListBox1);
        for (int p = 0; p < linienstillistenlaenge; ++p) {
            auto *eintrag = new QListWidgetItem(CheckListBox1);
            eintrag->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
            eintrag->setSizeHint(QSize(linienbildbreite + 40, linienbildhoehe + 4));
        }
    }
    checklisteanzeigen();
    checklistenbilderzeichnen();
    // The nine DXF line types look like the styles 1..9.
    for (int16_t typ = 1; typ <= dxflinientypmaximum; ++typ)
        ComboBox2->addItem(linienicon(linienstilbildzeichnen(typ)), QString());
}

// Filling hangs on the show event, so callers need not call FormShow before showing the form.
void Tlinien_form::showEvent(QShowEvent *ereignis)
{
    QDialog::showEvent(ereignis);
    FormShow();
}

void Tlinien_form::FormShow()
{
    // Taken before anything can be edited, as Button2Click goes back to this state. FormShow also
    // runs after a pattern file was loaded, and cancelling then returns to the loaded patterns.
    sicherung_ = linienmustersatzholen();
    ok_button->setFocus();
    {
        const QSignalBlocker sperre1(namen);
        const QSignalBlocker sperre2(ComboBox1);
        namen->clear();
        ComboBox1->clear();
        // The name table holds the complex patterns first and the simple ones behind them, so
        // simple pattern n has its name at linienmusteranzahl + n.
        for (int n = 1; n <= linienmusteranzahl; ++n) {
            namen->addItem(global.linienmusternamen[n]);
            ComboBox1->addItem(global.linienmusternamen[linienmusteranzahl + n]);
        }
        namen->setCurrentIndex(0);
        ComboBox1->setCurrentIndex(0);
    }
    // Fills the section boxes whichever tab is open, to match the first entry just selected.
    setzemuster(1);
    // The preview tells the two kinds apart by number: complex pattern n is n, simple pattern n is
    // 70 + n, hence 71 for the first.
    if (PageControl1->currentIndex() == 0) {
        einfachesmusterzeigen(1);
        linienvorschauzeichnen(71);
    } else {
        linienvorschauzeichnen(1);
    }
}

int Tlinien_form::komplexesmuster() const
{
    // The tables count from 1, the list from 0. With nothing selected the index is -1, which gives
    // 0 and is raised to 1, so the result can be used as a table index.
    return std::clamp(namen->currentIndex() + 1, 1, linienmusteranzahl);
}

int Tlinien_form::einfachesmuster() const
{
    return std::clamp(ComboBox1->currentIndex() + 1, 1, linienmusteranzahl);
}

void Tlinien_form::namenChange()
{
    linienvorschauzeichnen(komplexesmuster());
    // Not left to linienvorschauzeichnen, which returns before setting the boxes when the pattern
    // has no preview style.
    setzemuster(komplexesmuster());
}

void Tlinien_form::ComboBox1Change()
{
    einfachesmusterzeigen(einfachesmuster());
    linienvorschauzeichnen(70 + einfachesmuster());
}

void Tlinien_form::TabSheet1Show()
{
    ComboBox1Change();
}

void Tlinien_form::TabSheet2Show()
{
    linienvorschauzeichnen(komplexesmuster());
}

void Tlinien_form::abstand1Click()
{
    linienvorschauzeichnen(70 + einfachesmuster());
}

// Turns the text into a number from 0 to 100 first, then stores, then draws. The drawing gets only
// a style number and takes the lengths from the shared tables, so drawing before storing would
// show the old pattern.
void Tlinien_form::abstand1Exit(TFSpinEdit *feld)
{
    if (unterdrueckt_)
        return;
    spinfeldauswerten(feld, 0.0, 100.0);
    einfachesmusterspeichern();
    linienvorschauzeichnen(70 + einfachesmuster());
}

void Tlinien_form::ComboBox2Change()
{
    einfachesmusterspeichern();
}

void Tlinien_form::einfachesmusterspeichern()
{
    // The fields count from 1, the array passed on from 0. The leading :: picks the free function,
    // since the plain name would find this method. What is passed for the DXF export is the list
    // index, with 0 when nothing is selected.
    std::array<double, strichsegmentanzahl> laengen{};
    for (int i = 1; i <= strichsegmentanzahl; ++i)
        laengen[static_cast<std::size_t>(i - 1)] = abstand[i]->Value();
    ::einfachesmusterspeichern(einfachesmuster(), laengen, std::max(ComboBox2->currentIndex(), 0));
}

void Tlinien_form::einfachesmusterzeigen(int n)
{
    // In strichlaengen the simple patterns start at row 12, so pattern 1 is row 12 and pattern 5
    // row 16. The DXF type below is indexed by n itself.
    const int slot = n + 11;
    // The earlier state is kept and put back instead of plainly clearing the flag, so a call made
    // while signals are already suppressed does not lift that suppression too early.
    const bool vorher = unterdrueckt_;
    unterdrueckt_ = true;
    // The exact length as text: a field left untouched stores what it showed.
    for (int i = 1; i <= strichsegmentanzahl; ++i)
        abstand[i]->setText(zahlzutext(linienstile.strichlaengen[slot][i]));
    // Type 4 selects entry 3; a value outside the valid types selects the first entry.
    const int typ = linienstile.dxflinientyp[n];
    ComboBox2->setCurrentIndex(typ >= 1 && typ <= dxflinientypmaximum ? typ - 1 : 0);
    unterdrueckt_ = vorher;
}

// Section length settings belong to the single pattern, so only the selected one switches to
// lengths that follow the pen width.
void Tlinien_form::RadioButton1Click()
{
    linienstile.abschnittfest[komplexesmuster()] = 0;
    linienvorschauzeichnen(komplexesmuster());
}

void Tlinien_form::RadioButton2Click()
{
    linienstile.abschnittfest[komplexesmuster()] = 1;
    linienvorschauzeichnen(komplexesmuster());
}

// Drawing ends in setzemuster, which sets this same field again. The connection checks
// unterdrueckt_, so that does not call back here.
void Tlinien_form::FSpinEdit1Change()
{
    linienstile.abschnittlaenge[komplexesmuster()] = FSpinEdit1->begrenzen(FSpinEdit1->Value());
    linienvorschauzeichnen(komplexesmuster());
}

// Shows complex pattern n in the boxes, the two radio buttons and the length field without storing
// anything.
void Tlinien_form::setzemuster(int n)
{
    const bool vorher = unterdrueckt_;
    unterdrueckt_ = true;
    for (int s = 1; s <= strichsegmentanzahl; ++s) {
        const unsigned symbole = abschnittsymbole(global.strichmuster[n][s]);
        // A mask of the symbols still open to this section, given those it already has. If symbole
        // contains columns 2 and 5 but the mask lacks column 5, box 2 is ticked, while box 5 is
        // unticked and greyed out.
        const unsigned frei = abschnittsymbolefrei(symbole);
        for (int c = 1; c <= abschnittspaltenanzahl; ++c) {
            const unsigned bit = abschnittsymbolderspalte(c);
            symbolkasten[s][c]->setChecked(symbole & frei & bit);
            symbolkasten[s][c]->setEnabled(frei & bit);
        }
    }
    (linienstile.abschnittfest[n] == 1 ? RadioButton2 : RadioButton1)->setChecked(true);
    FSpinEdit1->setValue(linienstile.abschnittlaenge[n]);
    unterdrueckt_ = vorher;
}

void Tlinien_form::symbolkastenClick(int abschnitt, int spalte)
{
    if (unterdrueckt_)
        return;
    const int n = komplexesmuster();
    // A reference, so the byte computed from the click goes straight into the shared pattern. The
    // drawing that follows sets the boxes again from that byte, so they show what was stored and
    // not merely what was clicked.
    uint8_t &b = global.strichmuster[n][abschnitt];
    b = abschnittsymbolklicken(b, spalte);
    linienvorschauzeichnen(n);
}

// Central step after an edit. It takes the preview number (n for complex, 70 + n for simple
// patterns), turns it into a style, and refreshes the strip and the style's icons. The boxes are
// set again only for complex patterns, whose preview number is also their table index.
void Tlinien_form::linienvorschauzeichnen(int n)
{
    const int16_t stil = linienvorschaustil(n);
    // No style belongs to this number: the preview and the icons stay as they are.
    if (stil == 0)
        return;
    // Set before drawing, because vorschauzeichnen takes the style from here, also when the strip
    // calls it after a change of size.
    vorschaustil_ = stil;
    vorschauzeichnen();
    LinienVorschau->update();
    bildsetzen(stil, linienstilbildzeichnen(stil));
    if (komplexmusternummer(stil) > 0)
        setzemuster(n);
}

void Tlinien_form::vorschauzeichnen()
{
    // Never smaller than the strip's minimum of 320 by 36, so there is a usable picture even
    // before the layout has given the strip its size. A new image is made only when the size
    // differs.
    const QSize groesse = LinienVorschau->size().expandedTo(LinienVorschau->minimumSize());
    if (vorschau_.size() != groesse)
        vorschau_ = QImage(groesse, QImage::Format_RGB32);
    linienvorschaustreifenzeichnen(vorschau_, vorschaustil_);
}

void Tlinien_form::bildsetzen(int16_t stil, const QImage &bild)
{
    const QIcon icon = linienicon(bild);
    // A style may have no place in the check list; the main window's lists are searched all the
    // same.
    const int position = linienstilzulistenposition(stil);
    if (position >= 0 && position < CheckListBox1->count()) {
        const QSignalBlocker sperre(CheckListBox1);
        CheckListBox1->item(position)->setIcon(icon);
    }
    // The same style can stand in different rows of different lists, so each row is asked for its
    // style. Lists that the main window does not have are skipped.
    for (const char *name : stillisten)
        if (QComboBox *liste = fensterliste(name))
            for (int i = 0; i < liste->count(); ++i)
                if (linienstilwahlstil(QString::fromLatin1(name), i) == stil)
                    liste->setItemIcon(i, icon);
}

void Tlinien_form::checklistenbilderzeichnen()
{
    const QSignalBlocker sperre(CheckListBox1);
    for (int p = 0; p < CheckListBox1->count(); ++p)
        CheckListBox1->item(p)->setIcon(linienicon(linienstilbildzeichnen(listenpositionzulinienstil(p))));
}

// Draws the check list's icons first and then uses them as a store for the main window's lists, so
// a style shown in several lists is drawn once. Only styles without a place in the check list are
// drawn separately.
void Tlinien_form::RenderLines()
{
    checklistenbilderzeichnen();
    // Every style the lists hold was drawn for the check list just now.
    const auto icon = [this](int16_t stil) {
        const int position = linienstilzulistenposition(stil);
        return position >= 0 && position < CheckListBox1->count() ? CheckListBox1->item(position)->icon()
                                                                  : linienicon(linienstilbildzeichnen(stil));
    };
    for (const char *name : stillisten)
        if (QComboBox *liste = fensterliste(name))
            for (int i = 0; i < liste->count(); ++i)
                liste->setItemIcon(i, icon(linienstilwahlstil(QString::fromLatin1(name), i)));
    LinienVorschau->update();
}

// One way only, from the stored choice to the ticks; the flag keeps the itemChanged handler from
// writing each value back.
void Tlinien_form::checklisteanzeigen()
{
    const bool vorher = unterdrueckt_;
    unterdrueckt_ = true;
    for (int p = 0; p < CheckListBox1->count() && p < linienstillistenlaenge; ++p)
        CheckListBox1->item(p)->setCheckState(linienstile.linienstilangeboten[static_cast<std::size_t>(p)]
                                                  ? Qt::Checked
                                                  : Qt::Unchecked);
    unterdrueckt_ = vorher;
}

// Changes the stored choice first and then shows it. Positions outside the list are cut off at
// both ends, so a group reaching past the end switches only the styles that exist.
void Tlinien_form::gruppeschalten(int von, int bis, bool an)
{
    for (int p = std::max(von, 0); p <= bis && p < linienstillistenlaenge; ++p)
        linienstile.linienstilangeboten[static_cast<std::size_t>(p)] = an ? 1 : 0;
    checklisteanzeigen();
}

void Tlinien_form::rename_btnClick(bool komplex)
{
    Tschraffur_name *namedialog = schraffurnamedialog();
    if (!namedialog)
        return;
    QComboBox *liste = komplex ? namen : ComboBox1;
    const int n = komplex ? komplexesmuster() : einfachesmuster();
    // The same layout as in FormShow: complex names first, simple ones behind them.
    const int eintrag = komplex ? n : linienmusteranzahl + n;

    // The hatch name dialog is borrowed: caption, prompt and focus switch
    // come back afterwards.
    auto *aufforderung = namedialog->findChild<QLabel *>();
    const QString titel = namedialog->windowTitle();
    const QString text = aufforderung ? aufforderung->text() : QString();
    const bool fokussieren = namedialog->fokussieren;
    namedialog->setWindowTitle(QStringLiteral("Linienstil-Namen ändern"));
    if (aufforderung)
        aufforderung->setText(QStringLiteral("Name für Linienstil:"));
    namedialog->schraffurname_neu->setText(global.linienmusternamen[eintrag]);
    namedialog->fokussieren = false;
    // The cleaned name goes into the shared table at once, not only when this dialog is accepted.
    if (formausfuehren(*namedialog) == QDialog::Accepted) {
        QString name = namedialog->schraffurname_neu->text();
        schraffurbezeichnungbereinigen(name);
        global.linienmusternamen[eintrag] = name;
        const int position = liste->currentIndex();
        // Keeps the list's change handler from running while the entry gets its new text and stays
        // selected.
        const QSignalBlocker sperre(liste);
        liste->setItemText(position, name);
        liste->setCurrentIndex(position);
    }
    // Runs after cancelling as well, since the hatch functions use the same dialog and would
    // otherwise show the line style texts.
    namedialog->setWindowTitle(titel);
    if (aufforderung)
        aufforderung->setText(text);
    namedialog->fokussieren = fokussieren;
}

// Restores the tables before drawing, because the main window's lists already carry icons of the
// edited patterns. The base class is called directly, as the overridden reject would come back
// here.
void Tlinien_form::Button2Click()
{
    linienmustersicherungzurueckholen(sicherung_);
    RenderLines();
    QDialog::reject();
}

void Tlinien_form::reject()
{
    Button2Click();
}

// Also serves start-up: linienstilangebotladen calls it with false to fill the main window's lists
// without writing the file. The offered list must be rebuilt before the loop reads it.
void Tlinien_form::ok_buttonClick(bool vomokknopf)
{
    // Rebuilds the offered-style list; the OK button also writes "Linien2.dat".
    linienstilauswahlanwenden(vomokknopf);
    for (int l = 0; l < angebotslistenanzahl; ++l) {
        QComboBox *liste = fensterliste(stillisten[l]);
        if (!liste)
            continue;
        const QSignalBlocker sperre(liste);
        liste->clear();
        liste->setIconSize(QSize(linienbildbreite, linienbildhoehe));
        // The rows follow the order of the offered list, on which linienstilwahlstil relies when
        // it translates a row back to its style.
        for (int16_t stil : linienstile.angebotenelinienstile) {
            const int position = linienstilzulistenposition(stil);
            liste->addItem(position >= 0 && position < CheckListBox1->count() ? CheckListBox1->item(position)->icon()
                                                                              : linienicon(linienstilbildzeichnen(stil)),
                           QString());
        }
        // The first style is selected, or nothing when no style is offered.
        liste->setCurrentIndex(liste->count() > 0 ? 0 : -1);
    }
    // The blocker held back the change signal, so the handler of the first list is called by hand
    // to take over its new selection.
    if (QComboBox *haupt = fensterliste(stillisten[0]))
        ComboBox6Change(*haupt);
    // Without the button there is no dialog to accept, so the form is only hidden.
    if (vomokknopf)
        QDialog::accept();
    else
        hide();
}

// Leaves everything unchanged when the question is declined, no file is chosen or the file cannot
// be read. After a successful load the fields and the preview are filled again, then all icons are
// redrawn.
void Tlinien_form::Button1Click()
{
    if (!linienmusterladenbestaetigen())
        return;
    Dateiwahl wahl;
    wahl.titel = QStringLiteral("Linienmuster laden");
    wahl.filter = zlmfilter;
    wahl.ordner = QFileInfo(linienstile.linienmusterdatei).absolutePath();
    const Dateiwahlergebnis ergebnis = dateiwaehlen(this, wahl);
    if (!ergebnis.gewaehlt)
        return;
    if (linienmusterladen(ergebnis.dateiname) != Zlmergebnis::Gelesen)
        return;
    FormShow();
    RenderLines();
}

void Tlinien_form::Button4Click()
{
    Dateiwahl wahl;
    wahl.titel = QStringLiteral("Linienmuster speichern");
    wahl.filter = zlmfilter;
    wahl.ordner = QFileInfo(linienstile.linienmusterdatei).absolutePath();
    wahl.speichern = true;
    const Dateiwahlergebnis ergebnis = dateiwaehlen(this, wahl);
    if (!ergebnis.gewaehlt || ergebnis.dateiname.isEmpty())
        return;
    QString name = ergebnis.dateiname;
    // Added only when the name has no ending: "holz" becomes "holz.zlm", while "holz.txt" keeps
    // its own.
    if (QFileInfo(name).suffix().isEmpty())
        name += QStringLiteral(".zlm");
    linienmusterspeichern(name);
}

void Tlinien_form::AlsStandard_BtnClick()
{
    standardzlmspeichern();
}

void Tlinien_form::Button3Click()
{
    hilfethemazeigen(linienstilhilfethema);
}

// ---------------------------------------------------------------- services

Tlinien_form *linienform()
{
    // Null when there is no such form or it is of another type; the functions below check for it.
    return dynamic_cast<Tlinien_form *>(formsuchen(QStringLiteral("linien_form")));
}

void linienstilangebotladen()
{
    Tlinien_form *form = linienform();
    if (!form)
        return;
    // The ticks are shown whether or not the file could be read, but the main window's lists are
    // rebuilt only from a choice that was read.
    const bool gelesen = linien2datladen();
    form->checklisteanzeigen();
    if (gelesen)
        form->ok_buttonClick(false);
}

void linienstilbildererneuern()
{
    Tlinien_form *form = linienform();
    if (!form)
        return;
    // Needed even while the form is hidden, since the main window's lists show these icons too.
    // The fields are refreshed only on a visible form; a hidden one fills them at its next
    // showing.
    form->RenderLines();
    if (form->isVisible())
        form->FormShow();
}

// Translates a row of a style list to its style. The first four lists hold only the offered
// styles, so their rows count within that choice, while the others count through the full list. If
// just the styles at positions 0 and 12 are offered, in that order, row 1 of ComboBox6 is the
// style at position 12, but row 1 of ComboBox13 is the one at position 1.
int16_t linienstilwahlstil(const QString &liste, int position)
{
    for (int l = 0; l < angebotslistenanzahl; ++l)
        if (liste == QLatin1String(stillisten[l]))
            return angebotenerlinienstil(position);
    return listenpositionzulinienstil(position);
}
