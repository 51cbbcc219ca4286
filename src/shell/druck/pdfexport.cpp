/*
 * Exports the ticked sheets or the ticked stored views as raster pages of one PDF document.
 * Button1Click checks the choice, asks for the file name, remembers the display state and starts
 * blaetterschreiben or ansichtenschreiben. These make one sheet or view current after the other
 * and pass it through blattseiteschreiben to pdfseite, which renders it in horizontal bands and
 * places the printed part of each band on the page. Sheet size and origin travel through the
 * shared global values, so activation must come before writing. Failures arrive in Button1Click as
 * exceptions; the display is restored before the document is finished or discarded.
 */
#include "shell/druck/pdfexport.h"
#include "shell/fenster/formen.h"

#include <QSignalBlocker>
#include <QApplication>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <exception>
#include <new>
#include <vector>

#include "files/formhilfen.h"
#include "kernel/speicher/ansichtstabelle.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/meldewege.h"
#include "kernel/speicher/objektspeicher.h"
#include "layers/ansichten.h"
#include "kernel/speicher/blaetter.h"
#include "platform/dateiwahl.h"
#include "platform/formlauf.h"
#include "platform/hilfe.h"
#include "platform/meldung.h"
#include "platform/pdfschreiber.h"
#include "platform/runden.h"
#include "render/druckauftrag.h"
#include "render/faltmarken.h"
#include "shell/druck/zeichnungdrucken.h"
#include "shell/ansicht/zeichnungsansicht.h"
#include "shell/fenster/raumfenster.h"

// The one export dialog, shared by the menu command and the destructor; null while none exists.
Tpdfexport *pdfexport = nullptr;

namespace {

constexpr int hilfethema = 10126;
// Held as UTF-8 bytes, so it has to be converted with fromUtf8 before it is shown.
const char *const seitenwarnung =
    "Die aktuelle Seite im PDF konnte nicht erzeugt werden, versuchen Sie es bitte in einer geringeren Qualität";

template <class W> W *benannt(W *w, const char *name)
{
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

// An export that cannot go on (no memory even for the smallest band).
struct Exportabbruch : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

// Giving the list to the constructor appends the line and makes the list its owner. The explicit
// check state is what makes the box appear.
QListWidgetItem *ankreuzzeile(QListWidget *liste, const QString &text)
{
    auto *zeile = new QListWidgetItem(text, liste);
    zeile->setFlags(zeile->flags() | Qt::ItemIsUserCheckable);
    zeile->setCheckState(Qt::Unchecked);
    return zeile;
}

// A row past the end counts as not ticked, so callers may count sheets instead of lines. A
// negative row is not caught.
bool angekreuzt(const QListWidget *liste, int zeile)
{
    return zeile < liste->count() && liste->item(zeile)->checkState() == Qt::Checked;
}

bool etwasangekreuzt(const QListWidget *liste)
{
    for (int i = 0; i < liste->count(); ++i)
        if (angekreuzt(liste, i))
            return true;
    return false;
}

// The smallest rectangle holding every pixel of the first zeilen rows of an
// RGB888 band that is not white, the paper's colour; empty when there is
// none.
QRect bedrucktesrechteck(const QImage &band, int32_t zeilen)
{
    const int w = band.width();
    // Rows below the page in the last band are left out by the caller through this count; the
    // clamp keeps it within the picture.
    zeilen = std::clamp<int32_t>(zeilen, 0, band.height());
    if (band.format() != QImage::Format_RGB888 || w <= 0)
        return {};
    // Just the pixel bytes are compared, not the padding at the end of a scan line: 5 pixels are
    // 15 bytes, but the line takes 16.
    const size_t bytes = size_t(w) * 3;
    const std::vector<uchar> weiss(bytes, 0xFF);
    const auto papier = [](const uchar *p) { return p[0] == 0xFF && p[1] == 0xFF && p[2] == 0xFF; };
    int oben = -1, unten = -1, links = w, rechts = -1;
    for (int y = 0; y < zeilen; ++y) {
        const uchar *z = band.constScanLine(y);
        // Skips blank rows in one comparison. Past this point the row holds at least one coloured
        // pixel, so the searches below find an edge.
        if (std::memcmp(z, weiss.data(), bytes) == 0)
            continue;
        if (oben < 0)
            oben = y;
        unten = y;
        // The columns already inside need no look.
        int x = 0;
        // Each row can only widen the span. If row 4 is printed in columns 10 to 20 and row 7 in
        // 15 to 40, row 7 is searched from the left up to column 10 and from the right down to 40.
        // The result starts at 10, 4 and measures 31 by 4.
        while (x < links && papier(z + 3 * x))
            ++x;
        links = std::min(links, x);
        int r = w - 1;
        while (r > rechts && papier(z + 3 * r))
            --r;
        rechts = std::max(rechts, r);
    }
    if (oben < 0)
        return {};
    return QRect(links, oben, rechts - links + 1, unten - oben + 1);
}

} // namespace

// Picks the resolution in dpi from the quality and the sheet size in mm, larger sheets getting
// less. The measure is the square root of the area: a sheet of 210 by 297 gives about 250, so the
// qualities 0 to 3 yield 100, 300, 600 and 1200 dpi. At 841 by 1189 it is about 1000, and they
// yield 100, 150, 300 and 400.
int32_t pdfaufloesung(int32_t qualitaet, int32_t breite, int32_t hoehe)
{
    // Multiplied in 64 bits, so that large sides do not overflow before the root is taken.
    const auto r = static_cast<int32_t>(runden(std::sqrt(static_cast<double>(int64_t{breite} * hoehe))));
    switch (qualitaet) {
    case 0: return 300 - r > 150 ? 150 : 100;
    case 1: return 600 - r > 300 ? 300 : 150;
    case 2: {
        const int32_t d = 1000 - r;
        return d > 600 ? 600 : d > 400 ? 400 : 300;
    }
    default: {
        const int32_t d = 1600 - r;
        return d > 1200 ? 1200 : d > 1000 ? 1000 : d > 800 ? 800 : d > 600 ? 600 : 400;
    }
    }
}

// Rows per band for the given limit, at least 1 and at most the page height. A page that fits into
// one band thus gets a picture of exactly its own height.
int32_t pdfbandhoehe(int32_t pxbreite, int32_t pxhoehe, int32_t grenze)
{
    const int32_t band = std::max<int32_t>(1, bandzeilen(pxbreite, grenze));
    return pxhoehe < band ? pxhoehe : band;
}

// Makes sure the name ends in .pdf without replacing another ending: "plan.PDF" stays, "plan."
// becomes "plan.pdf" and "plan.dwg" becomes "plan.dwg.pdf".
QString pdfdateiname(const QString &gewaehlt)
{
    int trenner = -1;
    for (const QChar c : {QLatin1Char('/'), QLatin1Char('\\'), QLatin1Char(':')})
        trenner = std::max<int>(trenner, static_cast<int>(gewaehlt.lastIndexOf(c)));
    const int punkt = static_cast<int>(gewaehlt.lastIndexOf(QLatin1Char('.')));
    // A dot before the last separator belongs to a folder, as in "plan.v2/blatt". With neither dot
    // nor separator both are -1, which also leads here.
    if (punkt <= trenner)
        return gewaehlt + QStringLiteral(".pdf");
    const QString endung = gewaehlt.mid(punkt).toLower();
    if (endung == QLatin1String(".pdf"))
        return gewaehlt;
    if (endung == QLatin1String("."))
        return gewaehlt + QStringLiteral("pdf");
    return gewaehlt + QStringLiteral(".pdf");
}

Tpdfexport::Tpdfexport(QWidget *eltern) : QDialog(eltern), WPPDFPrinter1(std::make_unique<Pdfschreiber>())
{
    setObjectName(QStringLiteral("pdfexport"));
    setWindowTitle(QStringLiteral("Speichern als PDF"));

    RadioButton1 = benannt(new QRadioButton(QStringLiteral("Blätter speichern"), this), "RadioButton1");
    RadioButton1->setChecked(true);
    Button5 = benannt(new QPushButton(QStringLiteral("Alle"), this), "Button5");
    CheckListBox1 = benannt(new QListWidget(this), "CheckListBox1");
    CheckListBox1->setMinimumSize(233, 321);
    RadioButton2 = benannt(new QRadioButton(QStringLiteral("Ansichten speichern"), this), "RadioButton2");
    Button3 = benannt(new QPushButton(QStringLiteral("Alle"), this), "Button3");
    CheckListBox2 = benannt(new QListWidget(this), "CheckListBox2");
    CheckListBox2->setMinimumSize(337, 321);
    CheckListBox2->setEnabled(false);
    // Runs line by line beside CheckListBox2 and holds the slot number of each view. Whoever adds
    // or removes a line in one list must do so in the other.
    ListBox1 = benannt(new QListWidget(this), "ListBox1");
    ListBox1->hide();
    RadioGroup1 = benannt(new Radiogruppe(QStringLiteral("Qualität"),
                                          {QStringLiteral("Entwurf"), QStringLiteral("Normal"),
                                           QStringLiteral("Hoch"), QStringLiteral("Optimum")},
                                          1, this),
                          "RadioGroup1");
    RadioGroup1->itemindexsetzen(1);
    Button1 = benannt(new QPushButton(QStringLiteral("&OK"), this), "Button1");
    Button1->setDefault(true);
    Button2 = benannt(new QPushButton(QStringLiteral("A&bbrechen"), this), "Button2");
    Button4 = benannt(new QPushButton(QStringLiteral("&Hilfe"), this), "Button4");
    Label1 = benannt(new QLabel(QStringLiteral("Die PDF-Datei wird erzeugt...."), this), "Label1");
    QFont fett = Label1->font();
    fett.setBold(true);
    Label1->setFont(fett);
    Label1->hide();
    ProgressBar1 = benannt(new QProgressBar(this), "ProgressBar1");
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);

    auto *blattkopf = new QHBoxLayout;
    blattkopf->addWidget(RadioButton1);
    blattkopf->addWidget(Button5);
    auto *blattspalte = new QVBoxLayout;
    blattspalte->addLayout(blattkopf);
    blattspalte->addWidget(CheckListBox1, 1);
    auto *ansichtkopf = new QHBoxLayout;
    ansichtkopf->addWidget(RadioButton2);
    ansichtkopf->addWidget(Button3);
    auto *ansichtspalte = new QVBoxLayout;
    ansichtspalte->addLayout(ansichtkopf);
    ansichtspalte->addWidget(CheckListBox2, 1);
    auto *rechts = new QVBoxLayout;
    rechts->addWidget(RadioGroup1);
    rechts->addWidget(Button1);
    rechts->addWidget(Button2);
    rechts->addWidget(Button4);
    rechts->addStretch();
    rechts->addWidget(Label1);
    auto *raster = new QGridLayout(this);
    raster->addLayout(blattspalte, 0, 0);
    raster->addLayout(ansichtspalte, 0, 1);
    raster->addLayout(rechts, 0, 2);
    raster->addWidget(ProgressBar1, 1, 0, 1, 3);

    connect(RadioButton1, &QRadioButton::clicked, this, &Tpdfexport::RadioButton1Click);
    connect(RadioButton2, &QRadioButton::clicked, this, &Tpdfexport::RadioButton2Click);
    connect(Button5, &QPushButton::clicked, this, &Tpdfexport::Button5Click);
    connect(Button3, &QPushButton::clicked, this, &Tpdfexport::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &Tpdfexport::Button4Click);
    connect(Button2, &QPushButton::clicked, this, &Tpdfexport::Button2Click);
    connect(Button1, &QPushButton::clicked, this, &Tpdfexport::Button1Click);
}

Tpdfexport::~Tpdfexport()
{
    // Clears the shared pointer just when it means this object, so that another dialog stays
    // registered.
    if (pdfexport == this)
        pdfexport = nullptr;
}

void Tpdfexport::showEvent(QShowEvent *ereignis)
{
    FormShow();
    QDialog::showEvent(ereignis);
}

// Locks the controls during an export, because pausieren can let events through and a second click
// on OK would start an export inside the running one. On release, the radio choice decides which
// list becomes usable.
void Tpdfexport::steuerelementefreigeben(bool frei)
{
    for (QWidget *w : std::initializer_list<QWidget *>{Button1, Button2, Button4, RadioButton1, RadioButton2,
                                                        RadioGroup1})
        w->setEnabled(frei);
    CheckListBox1->setEnabled(frei && RadioButton1->isChecked());
    CheckListBox2->setEnabled(frei && !RadioButton1->isChecked());
}

void Tpdfexport::FormShow()
{
    steuerelementefreigeben(true);
    Label1->hide();
    ProgressBar1->setValue(0);

    CheckListBox1->clear();
    auto &g = global;
    // With a single sheet the size is taken from blattbreite and blatthoehe. Copying it into entry
    // 1 lets the sheet lines and the view lines below read the same table.
    if (g.blattanzahl == 1) {
        g.blatttabelle[1].breite = g.blattbreite;
        g.blatttabelle[1].hoehe = g.blatthoehe;
    }
    const int blaetter = std::min<int>(g.blattanzahl, blattmaximum);
    for (int i = 1; i <= blaetter; ++i) {
        const tblattdaten &b = g.blatttabelle[i];
        ankreuzzeile(CheckListBox1, QStringLiteral("%1     %2 * %3 mm").arg(g.blattnamen[i]).arg(b.breite).arg(b.hoehe));
    }
    // The sheet shown is ticked: a plain "OK" saves what the user sees.
    if (g.aktuellesblatt >= 1 && g.aktuellesblatt <= CheckListBox1->count())
        CheckListBox1->item(g.aktuellesblatt - 1)->setCheckState(Qt::Checked);

    CheckListBox2->clear();
    ListBox1->clear();
    const auto &t = ansichtstabelle;
    for (int n = 1; n <= ansichtenmaximum; ++n) {
        if (t.ansichtsnamen[n].isEmpty())
            continue;
        int blatt = t.ansichten[n].blatt;
        if (blatt == 0)
            blatt = 1;
        // The index is capped to stay inside the table, while the line still shows the stored
        // sheet number.
        const tblattdaten &b = g.blatttabelle[std::min<int>(blatt, blattmaximum)];
        ankreuzzeile(CheckListBox2, QStringLiteral("%1     Blatt %2     %3 * %4 mm")
                                        .arg(t.ansichtsnamen[n])
                                        .arg(blatt)
                                        .arg(b.breite)
                                        .arg(b.hoehe));
        ListBox1->addItem(QString::number(n));
    }
}

void Tpdfexport::RadioButton1Click()
{
    CheckListBox1->setEnabled(true);
    CheckListBox2->setEnabled(false);
}

void Tpdfexport::RadioButton2Click()
{
    CheckListBox1->setEnabled(false);
    CheckListBox2->setEnabled(true);
}

void Tpdfexport::Button5Click()
{
    for (int i = 0; i < CheckListBox1->count(); ++i)
        CheckListBox1->item(i)->setCheckState(Qt::Checked);
    // setChecked does not emit clicked, so the handler that switches the lists is called by hand.
    RadioButton1->setChecked(true);
    RadioButton1Click();
}

void Tpdfexport::Button3Click()
{
    for (int i = 0; i < CheckListBox2->count(); ++i)
        CheckListBox2->item(i)->setCheckState(Qt::Checked);
    RadioButton2->setChecked(true);
    RadioButton2Click();
}

void Tpdfexport::Button4Click() { hilfethemazeigen(hilfethema); }

void Tpdfexport::Button2Click() { reject(); }

void Tpdfexport::fortschritt()
{
    // Steps of 5 that start again at 0 beyond the end.
    const int wert = ProgressBar1->value() + 5;
    // From 95 the bar goes to 100, and the next step would be 105, so it starts again at 0. It
    // shows activity, not a share of the work.
    ProgressBar1->setValue(wert > ProgressBar1->maximum() ? 0 : wert);
}

void Tpdfexport::pausieren()
{
    // Gives the window a chance to repaint between steps. Without a main window the event queue is
    // processed directly.
    if (raumfenster().hauptfenster())
        meldewege().fortschritt->pause(1);
    else
        QCoreApplication::processEvents();
}

void Tpdfexport::Button1Click()
{
    // The choice is checked before the file name is asked for, so that a
    // name typed is not asked for twice.
    const bool blaetter = RadioButton1->isChecked();
    if (!etwasangekreuzt(blaetter ? CheckListBox1 : CheckListBox2)) {
        meldungzeigen(blaetter ? QStringLiteral("Bitte wählen Sie mindestens ein Blatt aus.")
                               : QStringLiteral("Bitte wählen Sie mindestens eine Ansicht aus."),
                      Meldungsart::Warnung);
        return;
    }
    Dateiwahl wahl;
    wahl.titel = QStringLiteral("PDF speichern");
    wahl.filter = QStringLiteral("PDF-Dateien (*.pdf)|*.pdf");
    wahl.dateiname = dateiname;
    wahl.speichern = true;
    wahl.ueberschreibenfragen = true;
    const Dateiwahlergebnis ergebnis = dateiwaehlen(this, wahl);
    // Without a file name the dialog closes and nothing is exported.
    if (!ergebnis.gewaehlt || ergebnis.dateiname.isEmpty()) {
        accept();
        return;
    }
    const QString name = pdfdateiname(ergebnis.dateiname);
    // Kept for the next file dialog, which proposes it again.
    dateiname = name;

    steuerelementefreigeben(false);
    CheckListBox1->setEnabled(false);
    CheckListBox2->setEnabled(false);
    Label1->show();
    fortschritt();
    pausieren();

    const int qualitaet = RadioGroup1->itemindex();
    // The indexes 0 to 2 pass unchanged; 3 and also -1, no choice, become 3, the default branch of
    // pdfaufloesung.
    pdfqualitaet = qualitaet >= 0 && qualitaet <= 2 ? qualitaet : 3;
    // Both are cleared before any page is written and stay cleared after the export.
    druckauftrag.angepasstdrucken = 0;
    speicher.auswahlvorhanden = 0;

    // What the export changes on its way and gives back in every case.
    const int32_t blattvorher = global.aktuellesblatt;
    const int32_t ursprungxvorher = speicher.ursprungx;
    const int32_t ursprungyvorher = speicher.ursprungy;
    const double zoomvorher = global.zoomfaktor;
    TZeichnungsansicht *ansicht = raumfenster().ansichtzeiger();
    const QTabBar *reiter = ansicht ? ansicht->ansichtencontrol : nullptr;
    const int reitervorher = reiter ? reiter->currentIndex() : -1;

    WPPDFPrinter1->dateiname = name;
    QString fehler;
    bool fehlgeschlagen = false;
    if (!blaetter) {
        // The display state is parked in slot 0 before anything changes.
        ansichtablegen(0);
    }
    try {
        // Inside the try block, so that a failure to begin is handled like one on a page.
        WPPDFPrinter1->dokumentbeginnen();
        if (blaetter)
            blaetterschreiben();
        else
            ansichtenschreiben();
    } catch (const std::bad_alloc &) {
        fehlgeschlagen = true;
        fehler = QStringLiteral("Für die PDF-Datei ist nicht genügend Speicher vorhanden.");
    } catch (const Exportabbruch &e) {
        fehlgeschlagen = true;
        fehler = QString::fromUtf8(e.what()); // the export's own German reasons
    } catch (...) {
        // Other failures carry texts not meant for the user; the German
        // headline below says what happened.
        fehlgeschlagen = true;
    }

    // Back to the display of before, whether the pages were all written or not.
    if (blaetter) {
        // Activated again just when another sheet has become current; with a single sheet there
        // was no change.
        if (global.blattanzahl > 1 && global.aktuellesblatt != blattvorher && blattvorher >= 1)
            blattaktivieren(blattvorher);
    } else {
        // Reset here and not in ansichtenschreiben, so that it is also cleared when a page throws.
        ansichtstabelle.ansichtenausgabe = 0;
        ansichtzeigen(0);
    }
    global.aktuellesblatt = blattvorher;
    // Written after the sheet or view is back, so that whatever its activation did to origin and
    // zoom is overwritten.
    speicher.ursprungx = ursprungxvorher;
    speicher.ursprungy = ursprungyvorher;
    global.zoomfaktor = zoomvorher;
    meldewege().fortschritt->statustextsetzen(QStringLiteral("     "));
    // The tab is put back without applying its view on top of the restored one.
    if (ansicht && ansicht->ansichtencontrol && reitervorher >= 0) {
        const QSignalBlocker sperre(ansicht->ansichtencontrol);
        ansicht->ansichtencontrol->setCurrentIndex(reitervorher);
    }
    // Lets go of the band picture, which can be large, before the drawing is repainted.
    bandbild_ = QImage(1, 1, QImage::Format_RGB888);
    meldewege().zeichnung->figurzeichnen();

    bool geschrieben = false;
    // A failed export discards the document, and the reason, if there is one, goes below the
    // headline. Otherwise dokumentbeenden decides about success and supplies the text for the
    // message.
    if (fehlgeschlagen) {
        WPPDFPrinter1->dokumentverwerfen();
        fehler = QStringLiteral("Die PDF-Datei konnte nicht erzeugt werden, es wurde nichts gespeichert.") +
                 (fehler.isEmpty() ? QString() : QStringLiteral("\n") + fehler);
    } else {
        geschrieben = WPPDFPrinter1->dokumentbeenden(fehler);
    }

    steuerelementefreigeben(true);
    Label1->hide();
    ProgressBar1->setValue(0);
    if (!geschrieben) {
        // The dialog stays open, so another name or quality can be tried.
        meldungzeigen(fehler, Meldungsart::Fehler);
        return;
    }
    accept();
}

void Tpdfexport::blaetterschreiben()
{
    const int blaetter = std::min<int>(global.blattanzahl, blattmaximum);
    for (int i = 1; i <= blaetter; ++i) {
        ProgressBar1->setValue(0);
        if (!angekreuzt(CheckListBox1, i - 1))
            continue;
        // The page writer reads size and origin from the global values, so the sheet has to be
        // current first. A single sheet already is.
        if (global.blattanzahl > 1)
            blattaktivieren(i);
        blattseiteschreiben();
    }
}

void Tpdfexport::ansichtenschreiben()
{
    // Stays set for all views of this run; Button1Click clears it.
    ansichtstabelle.ansichtenausgabe = 1;
    for (int j = 0; j < CheckListBox2->count(); ++j) {
        ProgressBar1->setValue(0);
        if (!angekreuzt(CheckListBox2, j))
            continue;
        bool zahl = false;
        // The line number is not the slot number, so it is looked up in the hidden list; text that
        // is no valid slot skips the view.
        const int n = ListBox1->item(j)->text().toInt(&zahl);
        if (!zahl || n < 1 || n > ansichtenmaximum)
            continue;
        ansichtzeigen(static_cast<uint8_t>(n));
        blattseiteschreiben();
    }
}

void Tpdfexport::blattseiteschreiben()
{
    // The origin is handed over negated, and pdfseite negates it again: a blattx of 20 becomes -20
    // here and 20 in ox.
    druckauftrag.ausgabeursprungx = -global.blattx;
    druckauftrag.ausgabeursprungy = -global.blatty;
    fortschritt();
    pausieren();
    pdfseite(global.blattbreite, global.blatthoehe, druckauftrag.ausgabeursprungx,
             druckauftrag.ausgabeursprungy, 0, 0);
}

void Tpdfexport::pdfseite(int32_t seitenbreite, int32_t seitenhoehe, double ursprungx, double ursprungy,
                          double versatzx, double versatzy)
{
    // The sizes come in mm. At 300 dpi a pixel is about 0.085 mm, and a sheet of 210 by 297
    // becomes 2480 by 3508 pixels.
    const int32_t dpi = pdfaufloesung(pdfqualitaet, seitenbreite, seitenhoehe);
    const double mmpp = 1.0 / (dpi / 25.4);
    const auto pxw = static_cast<int32_t>(runden(seitenbreite / 25.4 * dpi));
    const auto pxh = static_cast<int32_t>(runden(seitenhoehe / 25.4 * dpi));
    if (pxw <= 0 || pxh <= 0)
        throw Exportabbruch("Das Blatt hat keine Fläche.");

    // The band shrinks by halves while its picture cannot be allocated.
    int32_t band = pdfbandhoehe(pxw, pxh, bandgrenze);
    for (;;) {
        // QImage is null when its memory cannot be had. A band of 1000 rows is then tried with
        // 500, 250, 124 and so on down to 2, after which the export gives up.
        bandbild_ = QImage(pxw, band, QImage::Format_RGB888);
        if (!bandbild_.isNull())
            break;
        // Kept even, so that every band starts on an even row.
        if (band <= 2)
            throw std::bad_alloc();
        band = std::max<int32_t>(2, (band / 2) & ~1);
    }

    // Begun after the band picture exists, so running out of memory there leaves no half-made
    // page.
    if (!WPPDFPrinter1->seitebeginnen(pxw, pxh, dpi, dpi))
        throw Exportabbruch("Die PDF-Seite konnte nicht angelegt werden.");

    // Every band is rendered from the page's origin, its rows counted on
    // from the rows above it (a multiple of eight, so each band starts on an
    // even row), so the bands are the page's raster row for row as one
    // picture of the whole page would be. A page in several bands shows its
    // progress band by band.
    const bool geteilt = pxh > band;
    const auto ox = static_cast<int32_t>(runden(-ursprungx + versatzx));
    const auto oy = static_cast<int32_t>(runden(-ursprungy + versatzy));
    // Counts in 64 bits so that k * band cannot overflow. With 3508 rows and bands of 1024, the
    // bands start at 0, 1024, 2048 and 3072, and the last one uses 436 rows.
    for (int64_t k = 0; k * band < pxh; ++k) {
        if (geteilt) {
            fortschritt();
            pausieren();
        }
        const auto oben = static_cast<int32_t>(k * band);
        bandaufbauen(bandbild_, ox, oy, mmpp, 100, oben, pxh);
        // Only what is printed goes onto the page, within the rows of the
        // page (the last band may reach below it): white is the paper's, so
        // a band of paper alone adds nothing.
        const QRect teil = bedrucktesrechteck(bandbild_, std::min(band, pxh - oben));
        if (teil.isEmpty())
            continue;
        // A view into the band's memory, not a copy: it starts at the rectangle's first pixel, 3
        // bytes per column, and keeps the band's line length. It must be used up before bandbild_
        // is rendered again or replaced.
        const QImage streifen(bandbild_.constScanLine(teil.top()) + 3 * teil.left(), teil.width(), teil.height(),
                              bandbild_.bytesPerLine(), QImage::Format_RGB888);
        // The position counts from the top of the page, hence the added oben. A refused picture
        // brings a warning and ends this page early, without fold marks; as nothing is thrown, the
        // export goes on with the next page.
        if (!WPPDFPrinter1->bildzeichnen(teil.left(), oben + teil.top(), teil.width(), teil.height(), streifen)) {
            meldungzeigen(QString::fromUtf8(seitenwarnung), Meldungsart::Warnung);
            WPPDFPrinter1->seitebeenden();
            return;
        }
    }
    // Drawn after the bands, so that the marks lie on top, and before the page is closed.
    faltmarken(mmpp);
    WPPDFPrinter1->seitebeenden();
}

void Tpdfexport::faltmarken(double massstab)
{
    // Without a canvas for the page the marks are simply left out.
    if (Leinwand *leinwand = WPPDFPrinter1->seitenleinwand())
        pdffaltmarkenzeichnen(*leinwand, massstab);
}

void AlsPDFspeichern1Click()
{
    // The start may not have come to the dialog yet.
    formsuchen(QStringLiteral("pdfexport"));
    // The search above is made for its effect on pdfexport, as its result is not used. If the
    // pointer is still null, a dialog is created with the main window as parent and kept for later
    // calls.
    if (!pdfexport)
        pdfexport = new Tpdfexport(raumfenster().hauptfenster());
    formausfuehren(*pdfexport);
}
