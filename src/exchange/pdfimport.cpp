/*
 * Shows one PDF page at a time in a dialog, keeps its rendered image for the caller, and can also
 * write a small preview of a file's first page. FormShow must run first: it loads the document,
 * resets page and resolution and renders page 1. The page buttons and the resolution group then
 * only change pdfseite or pdfaufloesung and call rendern, which turns these two into bild_ and the
 * picture on screen. Closing by any button passes through done, which stores the window size.
 */
#include "exchange/pdfimport.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "platform/inidatei.h"
#include "platform/meldung.h"
#include "platform/pdfseiten.h"

namespace {
// The position in this table is also the button id in the resolution group. Index 1 (50 DPI) is
// the starting choice and index 0 (25 DPI) the fallback, so a change of order must be followed
// there.
constexpr int dpiwerte[8] = {25, 50, 100, 200, 300, 400, 500, 600};
const QString lesefehler = QStringLiteral("Die PDF-Datei konnte nicht gelesen werden.");
} // namespace

int pdfaufloesungvon(int index)
{
    // An index outside 0 to 7, such as the -1 of a group with nothing checked, gives 0 DPI.
    return index >= 0 && index < 8 ? dpiwerte[index] : 0;
}

bool ladevorschau(const QString &dateiname, QIODevice &pdfvorschaustrom)
{
    Pdfdokument dokument;
    if (!dokument.laden(dateiname))
        return false;
    // Pages count from 0 here, while the dialog's pdfseite counts from 1.
    const QImage seite = dokument.seite(0, 72);
    // The null test comes first, so a page that failed to render never reaches the stream.
    return !seite.isNull() && seite.save(&pdfvorschaustrom, "BMP");
}

Tpdfimport::Tpdfimport(const QString &pdfdateiname, const QString &einstellungsdatei, QWidget *besitzer)
    : QDialog(besitzer), datei_(pdfdateiname), einstellungsdatei_(einstellungsdatei),
      dokument_(std::make_unique<Pdfdokument>())
{
    setObjectName(QStringLiteral("pdfimport"));
    setWindowTitle(QStringLiteral("PDF-Datei importieren"));
    setSizeGripEnabled(true);
    setMinimumSize(300, 300);
    auto *haupt = new QHBoxLayout(this);
    ScrollBox1 = new QScrollArea(this);
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    Image1 = new QLabel;
    Image1->setObjectName(QStringLiteral("Image1"));
    ScrollBox1->setWidget(Image1);
    haupt->addWidget(ScrollBox1, 1);
    auto *rechts = new QWidget(this);
    rechts->setFixedWidth(123);
    auto *rl = new QVBoxLayout(rechts);
    auto *seiten = new QHBoxLayout;
    SpeedButton1 = new QPushButton(QStringLiteral("◀"), rechts);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setToolTip(QStringLiteral("Seite zurück"));
    SpeedButton2 = new QPushButton(QStringLiteral("▶"), rechts);
    SpeedButton2->setObjectName(QStringLiteral("SpeedButton2"));
    SpeedButton2->setToolTip(QStringLiteral("Seite vor"));
    seiten->addWidget(SpeedButton1);
    seiten->addWidget(SpeedButton2);
    rl->addLayout(seiten);
    Label1 = new QLabel(QStringLiteral("1"), rechts);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    rl->addWidget(Label1);
    RadioGroup1 = new QGroupBox(QStringLiteral("Auflösung"), rechts);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    auto *gl = new QVBoxLayout(RadioGroup1);
    aufloesungen = new QButtonGroup(this);
    for (int i = 0; i < 8; ++i) {
        auto *k = new QRadioButton(QStringLiteral("%1 DPI").arg(dpiwerte[i]), RadioGroup1);
        k->setObjectName(QStringLiteral("Aufloesung%1").arg(i));
        // The id given here is what checkedId returns later and what pdfaufloesungvon takes.
        aufloesungen->addButton(k, i);
        gl->addWidget(k);
    }
    aufloesungen->button(1)->setChecked(true);
    rl->addWidget(RadioGroup1);
    Label2 = new QLabel(rechts);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label3 = new QLabel(rechts);
    Label3->setObjectName(QStringLiteral("Label3"));
    rl->addWidget(Label2);
    rl->addWidget(Label3);
    rl->addStretch(1);
    Button1 = new QPushButton(QStringLiteral("Weiter"), rechts);
    Button1->setObjectName(QStringLiteral("Button1"));
    rl->addWidget(Button1);
    haupt->addWidget(rechts);
    connect(SpeedButton1, &QPushButton::clicked, this, [this] { SpeedButton1Click(); });
    connect(SpeedButton2, &QPushButton::clicked, this, [this] { SpeedButton2Click(); });
    connect(aufloesungen, &QButtonGroup::idClicked, this, [this] { RadioGroup1Click(); });
    connect(Button1, &QPushButton::clicked, this, [this] { accept(); });
    if (!einstellungsdatei_.isEmpty()) {
        IniDatei ini(einstellungsdatei_);
        const int b = ini.ganzzahllesen(QStringLiteral("PDFIMPORT"), QStringLiteral("Fensterbreite"), 0);
        const int h = ini.ganzzahllesen(QStringLiteral("PDFIMPORT"), QStringLiteral("Fensterhoehe"), 0);
        // Only a plausible stored size is taken: 300 is the dialog's minimum, and a missing entry
        // reads as 0 and so leaves the default size.
        if (b >= 300 && h >= 300 && b < 10000 && h < 10000)
            resize(b, h);
    }
}

Tpdfimport::~Tpdfimport() = default;

bool Tpdfimport::rendern()
{
    // Every change of page or resolution ends here, and bild_ is replaced even on failure, so it
    // is null exactly when nothing is shown.
    bild_ = dokument_->seite(pdfseite - 1, pdfaufloesung);
    if (bild_.isNull()) {
        // Clears the label so that the previous page does not stay visible next to a new page
        // number.
        Image1->clear();
        Image1->resize(0, 0);
        return false;
    }
    Image1->setPixmap(QPixmap::fromImage(bild_));
    // The scroll area does not resize its widget, so the label takes the image's size itself and
    // the scroll bars follow from it.
    Image1->resize(bild_.size());
    return true;
}

void Tpdfimport::seitentext()
{
    Label1->setText(QStringLiteral("%1 von %2").arg(pdfseite).arg(pdfseitenzahl));
}

void Tpdfimport::groessentext()
{
    Label2->setText(QStringLiteral("Breite: %1 px").arg(bild_.width()));
    Label3->setText(QStringLiteral("Höhe: %1 px").arg(bild_.height()));
}

bool Tpdfimport::FormShow()
{
    // The dialog object is used again for further files, so the choice of the last run is reset.
    // Checking a button by code does not emit idClicked, hence the value and the button are set
    // separately.
    pdfaufloesung = 50;
    aufloesungen->button(1)->setChecked(true);
    if (!dokument_->laden(datei_)) {
        meldungzeigen(lesefehler, Meldungsart::Fehler);
        return false;
    }
    pdfseite = 1;
    pdfseitenzahl = dokument_->seitenzahl();
    if (!rendern()) {
        meldungzeigen(lesefehler, Meldungsart::Fehler);
        return false;
    }
    seitentext();
    groessentext();
    return true;
}

void Tpdfimport::SpeedButton2Click()
{
    if (pdfseite >= pdfseitenzahl)
        return;
    ++pdfseite;
    seitentext();
    rendern();
}

void Tpdfimport::SpeedButton1Click()
{
    if (pdfseite <= 1)
        return;
    --pdfseite;
    rendern();
    seitentext();
}

void Tpdfimport::RadioGroup1Click()
{
    const int index = aufloesungen->checkedId();
    if (index >= 0)
        pdfaufloesung = pdfaufloesungvon(index);
    // The page in view stays; a rendering that fails falls back to 25 DPI.
    if (!rendern()) {
        // Button and value are again set by hand, as setChecked does not call this handler a
        // second time.
        aufloesungen->button(0)->setChecked(true);
        pdfaufloesung = 25;
        rendern();
    }
    seitentext();
    groessentext();
}

void Tpdfimport::done(int ergebnis)
{
    // Both accept and reject arrive here, so the window size is kept after a cancel too.
    if (!einstellungsdatei_.isEmpty()) {
        IniDatei ini(einstellungsdatei_);
        ini.ganzzahlschreiben(QStringLiteral("PDFIMPORT"), QStringLiteral("Fensterbreite"), width());
        ini.ganzzahlschreiben(QStringLiteral("PDFIMPORT"), QStringLiteral("Fensterhoehe"), height());
        // checkedId gives -1 when nothing is checked; index 0 is stored then.
        ini.ganzzahlschreiben(QStringLiteral("PDFIMPORT"), QStringLiteral("Resolution"),
                              std::max(0, aufloesungen->checkedId()));
        ini.speichern();
    }
    QDialog::done(ergebnis);
}

void Tpdfimport::closeEvent(QCloseEvent *ereignis)
{
    // The close box cancels: nothing is imported.
    ereignis->accept();
    // reject leads to done, which writes the settings before the dialog closes.
    reject();
}
