/*
 * Runs the dialog that exports the drawing as a raster image, with a live preview of the result.
 * The size controls write the pixel size into the shared bildausgabe state and call vorschau,
 * which renders into original; the format controls only call vorschau2, which encodes original and
 * decodes the bytes again into gespeichert. Button1Click stores the settings, copies the remaining
 * choices into bildausgabe and then saves from there. The constructor checks no preset and renders
 * nothing, so FormShow has to run before the dialog is shown. Handlers are called directly
 * wherever code changes a control, because Qt's clicked signal reports user clicks only.
 */
#include "shell/austausch/bildspeichern.h"

#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>

#include "files/formhilfen.h"
#include "files/pfadeinstellungen.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/meldewege.h"
#include "platform/formlauf.h"
#include "platform/meldung.h"
#include "platform/runden.h"
#include "platform/steuerelemente/fspinedit.h"
#include "platform/steuerelemente/zahlfeldauswertung.h"
#include "shell/austausch/bildausgabe.h"
#include "shell/fenster/raumfenster.h"

// nummer is both the stored setting and the index into RadioButton, so it has to stay below 15 and
// must not be renumbered; the row order only decides the place on screen. Numbers 1 and 14 carry 0
// by 0: 14 takes its size from the edit fields, while 1 passes the zeros on to bildausgabe.
const TBilddialog::Vorgabe TBilddialog::vorgaben[11] = {
    {1, "wie Ansicht", 0, 0},         {10, "320*200", 320, 240},      {2, "640*480", 640, 480},
    {3, "800*600", 800, 600},         {4, "1024*768", 1024, 768},     {5, "1152*864", 1152, 864},
    {6, "1280*960", 1280, 960},       {8, "1280*1024", 1280, 1024},   {9, "1400*1050", 1400, 1050},
    {7, "1600*1200", 1600, 1200},     {14, "beliebiges Format", 0, 0},
};

namespace {

// Has to match the number of the last row of vorgaben; it decides whether edit2 and edit3 are
// enabled and count.
constexpr int beliebig = 14;
// The position in this list is the radio index and is also what gets stored as dpi.
// RadioGroup1Click and FormShow test against a literal 8, which has to follow when an entry is
// added.
const int dpiwerte[] = {75, 100, 150, 200, 300, 400, 500, 600};

// Refills a list with its signals blocked. Otherwise clearing, the first addItem and the index
// change would each emit currentIndexChanged and start a preview from a half-filled list.
void setzen(QComboBox *box, std::initializer_list<const char *> eintraege)
{
    box->blockSignals(true);
    box->clear();
    for (const char *e : eintraege)
        box->addItem(QString::fromUtf8(e));
    box->setCurrentIndex(0);
    box->blockSignals(false);
}

// Selects an entry silently; an index outside the list falls back to 0. A stored colour index of
// 3, for example, becomes 0 when GIF offers a single entry.
void waehlen(QComboBox *box, int index)
{
    box->blockSignals(true);
    box->setCurrentIndex(index >= 0 && index < box->count() ? index : 0);
    box->blockSignals(false);
}

} // namespace

TBilddialog::TBilddialog(QWidget *eltern) : QDialog(eltern)
{
    setWindowTitle(QStringLiteral("Als Bild oder fürs Web speichern"));
    // Without the main window as parent the dialog still works, but on a 640 by 480 surface,
    // without help and without writing a file.
    imfenster = eltern && eltern == raumfenster().hauptfenster();

    auto *links = new QVBoxLayout;
    GroupBox1 = new QGroupBox(QStringLiteral("Größe"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto *groesse = new QGridLayout(GroupBox1);
    int zeile = 0;
    for (const Vorgabe &v : vorgaben) {
        auto *knopf = new QRadioButton(QString::fromUtf8(v.beschriftung), GroupBox1);
        knopf->setObjectName(QStringLiteral("RadioButton%1").arg(v.nummer));
        RadioButton[v.nummer] = knopf;
        groesse->addWidget(knopf, zeile++, 0, 1, 2);
        // A copy for the lambda, which runs long after the loop variable is gone.
        const int nummer = v.nummer;
        connect(knopf, &QRadioButton::clicked, this, [this, nummer] { vorgabeklick(nummer); });
    }
    edit2 = new TFSpinEdit(GroupBox1);
    edit3 = new TFSpinEdit(GroupBox1);
    edit2->setObjectName(QStringLiteral("edit2"));
    edit3->setObjectName(QStringLiteral("edit3"));
    // Whole pixels from 100 to 4800; edit2Exit repeats these limits as literals, so change both
    // together.
    for (TFSpinEdit *feld : {edit2, edit3}) {
        feld->setPrecision(0);
        feld->setIncrement(1);
        feld->setMinValue(100);
        feld->setMaxValue(4800);
        connect(feld, &TFSpinEdit::editingFinished, this, &TBilddialog::edit2Exit);
    }
    groesse->addWidget(new QLabel(QStringLiteral("Breite:"), GroupBox1), zeile, 0);
    groesse->addWidget(edit2, zeile++, 1);
    groesse->addWidget(new QLabel(QStringLiteral("Höhe:"), GroupBox1), zeile, 0);
    groesse->addWidget(edit3, zeile++, 1);
    links->addWidget(GroupBox1);

    QStringList aufloesungen;
    for (int dpi : dpiwerte)
        aufloesungen << QStringLiteral("%1 DPI").arg(dpi);
    RadioGroup1 = new Radiogruppe(QStringLiteral("Auflösung"), aufloesungen, 1, this);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    connect(RadioGroup1, &Radiogruppe::geklickt, this, [this](int) { RadioGroup1Click(); });
    Label5 = new QLabel(RadioGroup1);
    Label6 = new QLabel(RadioGroup1);
    Label5->setObjectName(QStringLiteral("Label5"));
    Label6->setObjectName(QStringLiteral("Label6"));
    // The labels go below the radio buttons whichever kind of layout the group uses. In the grid
    // case the row count is taken once beforehand, because each added widget raises it.
    if (auto *l = qobject_cast<QBoxLayout *>(RadioGroup1->layout())) {
        l->addWidget(new QLabel(QStringLiteral("Breite: "), RadioGroup1));
        l->addWidget(Label5);
        l->addWidget(new QLabel(QStringLiteral("Höhe:"), RadioGroup1));
        l->addWidget(Label6);
    } else if (auto *g = qobject_cast<QGridLayout *>(RadioGroup1->layout())) {
        const int r = g->rowCount();
        g->addWidget(new QLabel(QStringLiteral("Breite: "), RadioGroup1), r, 0);
        g->addWidget(Label5, r + 1, 0);
        g->addWidget(new QLabel(QStringLiteral("Höhe:"), RadioGroup1), r + 2, 0);
        g->addWidget(Label6, r + 3, 0);
    }
    // GroupBox1 and RadioGroup1 share this place; CheckBox1Click shows one and hides the other.
    RadioGroup1->hide();
    links->addWidget(RadioGroup1);

    CheckBox1 = new QCheckBox(QStringLiteral("Blatt speichern"), this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    connect(CheckBox1, &QCheckBox::clicked, this, &TBilddialog::CheckBox1Click);
    links->addWidget(CheckBox1);

    auto *formatgruppe = new QGroupBox(QStringLiteral("Dateiformat"), this);
    auto *fl = new QVBoxLayout(formatgruppe);
    ComboBox1 = new QComboBox(formatgruppe);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->addItems({QStringLiteral("BMP"), QStringLiteral("GIF"), QStringLiteral("JPG"), QStringLiteral("PNG")});
    fl->addWidget(ComboBox1);
    links->addWidget(formatgruppe);
    auto *farbgruppe = new QGroupBox(QStringLiteral("Farben"), this);
    auto *farbl = new QVBoxLayout(farbgruppe);
    ComboBox2 = new QComboBox(farbgruppe);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    farbl->addWidget(ComboBox2);
    links->addWidget(farbgruppe);
    GroupBox3 = new QGroupBox(QStringLiteral("Qualität"), this);
    GroupBox3->setObjectName(QStringLiteral("GroupBox3"));
    auto *ql = new QVBoxLayout(GroupBox3);
    ComboBox3 = new QComboBox(GroupBox3);
    ComboBox3->setObjectName(QStringLiteral("ComboBox3"));
    ql->addWidget(ComboBox3);
    links->addWidget(GroupBox3);
    CheckBox2 = new QCheckBox(QStringLiteral("transparent"), this);
    CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
    CheckBox2->hide();
    links->addWidget(CheckBox2);
    links->addStretch();

    auto *bilder = new QHBoxLayout;
    // Takes the label pointers by reference so that the same code can fill the members Image1,
    // Label3, Image2 and Label4.
    auto bildspalte = [&](const QString &titel, QLabel *&bild, QLabel *&groesse, const char *bildname,
                          const char *groessenname) {
        auto *spalte = new QVBoxLayout;
        spalte->addWidget(new QLabel(titel, this));
        auto *rollbox = new QScrollArea(this);
        // Needs no parent, since setWidget hands the label to the scroll area. The area does not
        // resize its widget by default, so vorschau and vorschau2 resize the label to the picture
        // themselves.
        bild = new QLabel;
        bild->setObjectName(QString::fromLatin1(bildname));
        rollbox->setWidget(bild);
        rollbox->setMinimumSize(260, 200);
        spalte->addWidget(rollbox, 1);
        groesse = new QLabel(this);
        groesse->setObjectName(QString::fromLatin1(groessenname));
        auto *zeile = new QHBoxLayout;
        zeile->addWidget(new QLabel(QStringLiteral("Größe:"), this));
        zeile->addWidget(groesse, 1);
        spalte->addLayout(zeile);
        bilder->addLayout(spalte, 1);
    };
    bildspalte(QStringLiteral("Original"), Image1, Label3, "Image1", "Label3");
    bildspalte(QStringLiteral("Gespeichert"), Image2, Label4, "Image2", "Label4");

    Button1 = new QPushButton(QStringLiteral("&OK"), this);
    Button2 = new QPushButton(QStringLiteral("A&bbrechen"), this);
    Button4 = new QPushButton(QStringLiteral("&Hilfe"), this);
    Button3 = new QPushButton(QStringLiteral("als &Standard"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button2->setObjectName(QStringLiteral("Button2"));
    Button3->setObjectName(QStringLiteral("Button3"));
    Button4->setObjectName(QStringLiteral("Button4"));
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, &TBilddialog::Button1Click);
    // Cancel ends with 2 and OK with 1, whereas Escape gives QDialog's own 0.
    connect(Button2, &QPushButton::clicked, this, [this] { done(2); });
    connect(Button3, &QPushButton::clicked, this, &TBilddialog::Button3Click);
    connect(Button4, &QPushButton::clicked, this, [this] {
        if (imfenster)
            raumfenster().hilfethemazeigen(502);
    });
    auto *knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    for (QPushButton *k : {Button1, Button2, Button4, Button3})
        knoepfe->addWidget(k);

    auto *oben = new QHBoxLayout;
    oben->addLayout(links);
    oben->addLayout(bilder, 1);
    auto *gesamt = new QVBoxLayout(this);
    gesamt->addLayout(oben, 1);
    gesamt->addLayout(knoepfe);

    // FormCreate: the lists at their first entries, the BMP colours.
    setzen(ComboBox2, {"Truecolor", "256 Farben", "16 Farben", "Monochrom"});
    setzen(ComboBox3, {""});
    ComboBox3->setEnabled(false);
    // Connected only now: adding the formats above already emits currentIndexChanged, and
    // ComboBox1Change uses ComboBox2, ComboBox3, GroupBox3 and CheckBox2, which were created after
    // that.
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, [this] { ComboBox1Change(); });
    connect(ComboBox2, &QComboBox::currentIndexChanged, this, [this] { vorschau2(); });
    connect(ComboBox3, &QComboBox::currentIndexChanged, this, [this] { vorschau2(); });
    connect(CheckBox2, &QCheckBox::clicked, this, [this] { vorschau2(); });
}

int32_t TBilddialog::flaechebreite() const
{
    return imfenster ? meldewege().zeichnung->flaechengroesse().width() : 640;
}

int32_t TBilddialog::flaechehoehe() const
{
    return imfenster ? meldewege().zeichnung->flaechengroesse().height() : 480;
}

// Walks vorgaben rather than the RadioButton array, whose slots 0, 11, 12 and 13 stay null.
int TBilddialog::gewaehltevorgabe() const
{
    for (const Vorgabe &v : vorgaben)
        if (RadioButton[v.nummer]->isChecked())
            return v.nummer;
    return 1;
}

// Makes a preset the current one, sets the export size from it and renders. Besides the click
// handlers, CheckBox1Click calls it to return from sheet mode.
void TBilddialog::vorgabeklick(int nummer)
{
    // Matters for calls from code: when nothing is checked, gewaehltevorgabe answers 1 and that
    // button is checked here. setChecked emits no clicked, so this does not call itself again.
    if (RadioButton[nummer] && !RadioButton[nummer]->isChecked())
        RadioButton[nummer]->setChecked(true);
    const bool frei = nummer == beliebig;
    edit2->setEnabled(frei);
    edit3->setEnabled(frei);
    if (frei) {
        // The limited value goes only into the export size; the field keeps its text until
        // edit2Exit tidies it.
        bildausgabe.bildexportbreite = int32_t(runden(edit2->begrenzen(edit2->Value())));
        bildausgabe.bildexporthoehe = int32_t(runden(edit3->begrenzen(edit3->Value())));
    } else {
        for (const Vorgabe &v : vorgaben)
            if (v.nummer == nummer) {
                bildausgabe.bildexportbreite = v.breite;
                bildausgabe.bildexporthoehe = v.hoehe;
            }
    }
    vorschau();
}

// Serves both fields. Both texts are checked before either is evaluated, so one bad entry leaves
// the pair and the export size untouched.
void TBilddialog::edit2Exit()
{
    // A text that is no number is named and leaves the export size alone.
    for (TFSpinEdit *feld : {edit2, edit3})
        if (!feldzahlpruefen(feld)) {
            // The message takes the focus, which ends the editing again.
            if (meldungoffen_)
                return;
            meldungoffen_ = true;
            meldungzeigen(QStringLiteral("'%1' ist kein gültiger Gleitkommawert").arg(feld->Text()),
                          Meldungsart::Fehler, KnopfOk);
            meldungoffen_ = false;
            return;
        }
    for (TFSpinEdit *feld : {edit2, edit3}) {
        spinfeldauswerten(feld, 100, 4800);
        feld->setValue(runden(feld->Value()));
    }
    // With a fixed preset the fields are tidied but do not count.
    if (gewaehltevorgabe() != beliebig)
        return;
    bildausgabe.bildexportbreite = int32_t(runden(edit2->Value()));
    bildausgabe.bildexporthoehe = int32_t(runden(edit3->Value()));
    vorschau();
}

// Derives the pixel size from the sheet: the length divided by 25.4 gives inches, times the
// resolution gives pixels. A side of 297 at 100 DPI is 1169.29 before rounding. With no valid
// index the former size stays, and the labels and preview are still refreshed.
void TBilddialog::RadioGroup1Click()
{
    const int index = RadioGroup1->itemindex();
    if (index >= 0 && index < 8) {
        const double dpi = dpiwerte[index];
        bildausgabe.bildexportbreite = int32_t(runden(global.blattbreite / 25.4 * dpi));
        bildausgabe.bildexporthoehe = int32_t(runden(global.blatthoehe / 25.4 * dpi));
    }
    // Memory for three bytes per pixel, in 64 bits because large sheets can exceed 32. A sheet of
    // 210 by 297 at 300 DPI is 2480 by 3508 pixels, or 26099520 bytes, and shows orange; at 600
    // DPI it is 104419128 bytes and shows red.
    const int64_t bedarf = int64_t(bildausgabe.bildexportbreite) * bildausgabe.bildexporthoehe * 3;
    const QString farbe = bedarf < 16793600  ? QStringLiteral("black")
                          : bedarf < 67108864 ? QStringLiteral("rgb(255,128,0)")
                                              : QStringLiteral("red");
    for (QLabel *l : {Label5, Label6})
        l->setStyleSheet(QStringLiteral("color: %1").arg(farbe));
    Label5->setText(QString::number(bildausgabe.bildexportbreite));
    Label6->setText(QString::number(bildausgabe.bildexporthoehe));
    vorschau();
}

// Both modes write the same two size fields in bildausgabe, so each switch has to recompute them
// from the side that is now visible. Either branch ends in a fresh preview.
void TBilddialog::CheckBox1Click()
{
    const bool blatt = CheckBox1->isChecked();
    bildausgabe.blattspeichern = blatt ? 1 : 0;
    GroupBox1->setVisible(!blatt);
    RadioGroup1->setVisible(blatt);
    if (blatt)
        RadioGroup1Click();
    else
        vorgabeklick(gewaehltevorgabe());
}

// Rebuilds the colour and quality lists for BMP, GIF, JPG or PNG, in index order. The lists change
// silently and one vorschau2 at the end covers everything; the selections fall back to their first
// entries.
void TBilddialog::ComboBox1Change()
{
    // Hiding keeps the tick, which is why vorschau2 and Button1Click also test for PNG before
    // using it.
    CheckBox2->hide();
    switch (ComboBox1->currentIndex()) {
    case 0:
        setzen(ComboBox3, {""});
        ComboBox3->setEnabled(false);
        setzen(ComboBox2, {"Truecolor", "256 Farben", "16 Farben", "Monochrom"});
        ComboBox2->setEnabled(true);
        break;
    case 1:
        setzen(ComboBox3, {""});
        ComboBox3->setEnabled(false);
        setzen(ComboBox2, {"256 Farben"});
        ComboBox2->setEnabled(false);
        break;
    case 2:
        kompressionsbeschriftung_ = true;
        setzen(ComboBox2, {"Truecolor", "Graustufen"});
        ComboBox2->setEnabled(true);
        setzen(ComboBox3, {"Minimum", "Niedrig", "Mittel", "Hoch", "Maximum"});
        ComboBox3->setEnabled(true);
        break;
    default:
        kompressionsbeschriftung_ = true;
        setzen(ComboBox2, {"Truecolor"});
        setzen(ComboBox3, {"Niedrig", "Mittel", "Hoch"});
        ComboBox3->setEnabled(true);
        CheckBox2->show();
        break;
    }
    GroupBox3->setTitle(kompressionsbeschriftung_ ? QStringLiteral("Kompression") : QStringLiteral("Qualität"));
    vorschau2();
}

void TBilddialog::vorschau()
{
    // Lives until the function returns and so spans the rendering as well as the encoding in
    // vorschau2.
    const Bildbeschaeftigt beschaeftigt;
    if (imfenster)
        meldewege().fortschritt->wartecursor(true);
    bool gut = false;
    // Running out of memory at a large size counts as a failed rendering, so the wait cursor is
    // still switched back below.
    try {
        gut = exportbildrendern(flaechebreite(), flaechehoehe());
    } catch (const std::bad_alloc &) {
        gut = false;
    }
    if (imfenster)
        meldewege().fortschritt->wartecursor(false);
    // A failure leaves the former preview and size texts.
    if (!gut)
        return;
    // exportbildrendern leaves its result in bildausgabe.bild. Keeping it in original lets a
    // change of format or colours encode again without rendering.
    original = bildausgabe.bild;
    Image1->setPixmap(QPixmap::fromImage(original));
    Image1->resize(original.size());
    vorschau2();
}

// Encodes original with the current choices and decodes the bytes again, so the right-hand picture
// shows what colour reduction and compression do. If encoding or decoding yields nothing, the
// former preview stays.
void TBilddialog::vorschau2()
{
    if (original.isNull())
        return;
    // An index of -1, meaning no selection, becomes 0 here and in the casts below; cast straight
    // to uint8_t it would turn into 255.
    const int format = std::clamp(ComboBox1->currentIndex(), 0, 3);
    const QByteArray daten = bildkodieren(original, bildformatstandardendung(uint8_t(format)),
                                          uint8_t(std::max(0, ComboBox2->currentIndex())),
                                          uint8_t(std::max(0, ComboBox3->currentIndex())),
                                          format == 3 && CheckBox2->isChecked());
    if (daten.isEmpty())
        return;
    // Declared before the reader, which works on it and so must be destroyed first.
    QBuffer puffer;
    puffer.setData(daten);
    puffer.open(QIODevice::ReadOnly);
    QImageReader leser(&puffer);
    gespeichert = leser.read();
    if (gespeichert.isNull())
        return;
    Image2->setPixmap(QPixmap::fromImage(gespeichert));
    Image2->resize(gespeichert.size());
    // The uncompressed size at three bytes per pixel: 640 by 480 gives 900 KByte. The leading
    // conversion to double keeps the product from overflowing int. Label4 shows the length of the
    // encoded data instead.
    Label3->setText(QString::number(runden(double(original.width()) * original.height() * 3 / 1024.0)) +
                    QStringLiteral(" KByte"));
    Label4->setText(QString::number(runden(double(daten.size()) / 1024.0)) + QStringLiteral(" KByte"));
}

// Takes width and height from the edit fields and not from bildausgabe, so a free size is
// remembered even while a preset or the sheet is in use.
void TBilddialog::einstellungensammeln()
{
    tbildexport daten;
    daten.breite = int32_t(runden(edit2->Value()));
    daten.hoehe = int32_t(runden(edit3->Value()));
    daten.aufloesung = uint8_t(gewaehltevorgabe());
    daten.format = uint8_t(std::max(0, ComboBox1->currentIndex()));
    daten.farben = uint8_t(std::max(0, ComboBox2->currentIndex()));
    daten.qualitaet = uint8_t(std::max(0, ComboBox3->currentIndex()));
    daten.alsblatt = CheckBox1->isChecked() ? 1 : 0;
    daten.dpi = uint8_t(std::max(0, RadioGroup1->itemindex()));
    bildexportspeichern(daten);
}

// Stores the choices as defaults and leaves the dialog open.
void TBilddialog::Button3Click() { einstellungensammeln(); }

void TBilddialog::Button1Click()
{
    einstellungensammeln();
    // Only the free size is read again from its fields; presets and sheet mode already put theirs
    // into bildausgabe when they were chosen.
    if (!CheckBox1->isChecked() && gewaehltevorgabe() == beliebig) {
        bildausgabe.bildexportbreite = int32_t(runden(edit2->Value()));
        bildausgabe.bildexporthoehe = int32_t(runden(edit3->Value()));
    }
    bildausgabe.bildexportformat = uint8_t(std::clamp(ComboBox1->currentIndex(), 0, 3));
    bildausgabe.farbenindex = uint8_t(std::max(0, ComboBox2->currentIndex()));
    bildausgabe.qualitaetsindex = uint8_t(std::max(0, ComboBox3->currentIndex()));
    bildausgabe.transparent = bildausgabe.bildexportformat == 3 && CheckBox2->isChecked() ? 1 : 0;
    bildausgabe.blattspeichern = CheckBox1->isChecked() ? 1 : 0;
    if (imfenster)
        rasterbildspeichern();
    done(1);
}

// The order matters: the format comes before colours and quality, whose lists depend on it, and
// CheckBox1Click comes last because it renders from everything set before.
void TBilddialog::FormShow()
{
    tbildexport daten;
    bildexportladen(daten);
    edit2->setValue(runden(edit2->begrenzen(daten.breite)));
    edit3->setValue(runden(edit3->begrenzen(daten.hoehe)));
    // The bound protects the array access and the null test catches the unused numbers: a stored
    // 12 falls back to preset 1.
    const int nummer = daten.aufloesung < 15 && RadioButton[daten.aufloesung] ? daten.aufloesung : 1;
    RadioButton[nummer]->setChecked(true);
    // Set by hand, since setChecked fires no clicked and sheet mode never reaches vorgabeklick.
    edit2->setEnabled(nummer == beliebig);
    edit3->setEnabled(nummer == beliebig);
    // Blocked because ComboBox1Change is called explicitly below; the signal alone would not do,
    // as it stays away when the index does not change.
    ComboBox1->blockSignals(true);
    ComboBox1->setCurrentIndex(daten.format < 4 ? daten.format : 0);
    ComboBox1->blockSignals(false);
    {
        // The list change builds no preview yet: there is no picture.
        const QImage ohne;
        // A null picture makes vorschau2 return at once.
        original = ohne;
        ComboBox1Change();
    }
    // Has to follow ComboBox1Change, which resets both lists to entry 0.
    waehlen(ComboBox2, daten.farben);
    waehlen(ComboBox3, daten.qualitaet);
    CheckBox1->setChecked(daten.alsblatt != 0);
    RadioGroup1->blockSignals(true);
    RadioGroup1->itemindexsetzen(daten.dpi < 8 ? daten.dpi : 0);
    RadioGroup1->blockSignals(false);
    // Sheet or size choice shown, export size and preview as on a click.
    CheckBox1Click();
}

void AlsBildSpeichern1Click()
{
    if (!raumfenster().formbereitstellen(QStringLiteral("bilddialog")))
        return;
    auto *dialog = dynamic_cast<TBilddialog *>(raumfenster().bedarfsform());
    if (!dialog)
        return;
    // Set before FormShow, whose preview already asks for the surface size.
    dialog->imfenster = true;
    dialog->FormShow();
    formausfuehren(*dialog);
}
