/*
 * Reads the picture and format from the head of a plan file and shows them beside a file dialog.
 * The constructor builds the panel once; Execute empties it, lends it to dateiwaehlen and passes
 * SelectionChange as the callback for a changed selection. SelectionChange calls planvorschaulesen
 * for the chosen file and fills the labels from its result. The reader walks the head strictly in
 * order, because the place of the picture depends on the count of pen widths before it.
 */
#include "files/planoeffnendialog.h"

#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

#include "files/plandatei.h"
#include "platform/dateiwahl.h"

namespace {

constexpr int vorschaubreite = 200;

int32_t i32lesen(const QByteArray &b)
{
    // Lowest byte first: 36 10 00 00 (hex) gives 0x1036 = 4150. The top byte is widened to
    // unsigned before its shift, so a set high bit gives a negative number, which the caller
    // rejects.
    return static_cast<int32_t>(static_cast<uint8_t>(b[0]) | static_cast<uint8_t>(b[1]) << 8 |
                                static_cast<uint8_t>(b[2]) << 16 | static_cast<uint32_t>(static_cast<uint8_t>(b[3])) << 24);
}

} // namespace

std::optional<Planvorschau> planvorschaulesen(const QString &dateiname)
{
    const QFileInfo info(dateiname);
    const QString endung = info.suffix().toUpper();
    if (!info.isFile() || !QStringList{"ZEZ", "PLA", "ZEI", "A11", "BAK"}.contains(endung))
        return std::nullopt;
    QFile datei(dateiname);
    if (!datei.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray kopf = datei.read(16);
    if (kopf.size() < 16)
        return std::nullopt;
    // The signature is stored with its length in front: byte 0 must be 6, and bytes 1 to 6 are the
    // text.
    const int laenge = static_cast<uint8_t>(kopf[0]);
    const QByteArray signatur = kopf.mid(1, laenge);
    if (laenge != 6 || (signatur != signaturmt100 && signatur != signaturzei01))
        return std::nullopt;
    Planvorschau vorschau;
    vorschau.signatur = QString::fromLatin1(signatur);
    vorschau.unterversion = static_cast<uint16_t>(static_cast<uint8_t>(kopf[9]) | static_cast<uint8_t>(kopf[10]) << 8);

    // The pen widths, then either "{|}" (no preview) or the picture's size.
    const QByteArray anzahl = datei.read(1);
    // Each width takes 8 bytes, so a count of 16 skips 128. QFile may accept a position past the
    // end; the short read that follows then ends the attempt.
    if (anzahl.size() < 1 || !datei.seek(datei.pos() + static_cast<uint8_t>(anzahl[0]) * 8))
        return std::nullopt;
    const QByteArray groesse = datei.read(4);
    if (groesse.size() < 4 || groesse.startsWith("{|}"))
        return std::nullopt;
    const int64_t bytes = i32lesen(groesse);
    // Checked against the bytes left before reading, so a damaged size cannot request a huge
    // buffer.
    if (bytes <= 0 || bytes > datei.size() - datei.pos())
        return std::nullopt;
    const QByteArray bmp = datei.read(bytes);
    if (bmp.size() != bytes || !vorschau.bild.loadFromData(bmp, "BMP"))
        return std::nullopt;
    return vorschau;
}

TOpenPLADialog::TOpenPLADialog()
{
    PicturePanel = new QFrame;
    PicturePanel->setObjectName(QStringLiteral("PicturePanel"));
    PicturePanel->setFrameShape(QFrame::NoFrame);
    auto *anordnung = new QVBoxLayout(PicturePanel);
    anordnung->setContentsMargins(6, 6, 6, 6);
    Beschriftung = new QLabel(PicturePanel);
    Beschriftung->setAlignment(Qt::AlignCenter);
    Beschriftung->setMinimumHeight(24);
    anordnung->addWidget(Beschriftung);
    Image1 = new QLabel(PicturePanel);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setFixedSize(vorschaubreite, vorschaubreite);
    Image1->setScaledContents(true);
    Image1->hide();
    anordnung->addWidget(Image1);
    Kopfangaben = new QLabel(PicturePanel);
    Kopfangaben->setAlignment(Qt::AlignCenter);
    anordnung->addWidget(Kopfangaben);
    anordnung->addStretch();
    // The picture's 200 pixels plus the layout's margin of 6 on either side.
    PicturePanel->setFixedWidth(vorschaubreite + 12);
}

TOpenPLADialog::~TOpenPLADialog()
{
    // The labels are children of the panel and are deleted with it.
    delete PicturePanel;
}

bool TOpenPLADialog::Execute(QWidget *eltern)
{
    Image1->hide();
    Beschriftung->clear();
    Kopfangaben->clear();
    FileName.clear();
    Dateiwahl wahl;
    wahl.titel = Title;
    wahl.filter = Filter;
    wahl.filterindex = FilterIndex;
    wahl.ordner = InitialDir;
    wahl.vorschau = PicturePanel;
    wahl.auswahlgeaendert = [this](const QString &name) { SelectionChange(name); };
    const Dateiwahlergebnis ergebnis = dateiwaehlen(eltern, wahl);
    // After a cancel FileName stays empty and FilterIndex keeps its earlier value.
    if (!ergebnis.gewaehlt)
        return false;
    FileName = ergebnis.dateiname;
    FilterIndex = ergebnis.filterindex;
    return true;
}

void TOpenPLADialog::SelectionChange(const QString &dateiname)
{
    if (!QFileInfo(dateiname).isFile())
        return;
    if (const auto vorschau = planvorschaulesen(dateiname)) {
        Image1->setPixmap(QPixmap::fromImage(vorschau->bild));
        Image1->show();
        Beschriftung->clear();
        Kopfangaben->setText(QStringLiteral("Format %1, Version %2").arg(vorschau->signatur).arg(vorschau->unterversion));
    } else {
        Image1->hide();
        Beschriftung->setText(QStringLiteral("Kein Vorschaubild"));
        Kopfangaben->clear();
    }
}
