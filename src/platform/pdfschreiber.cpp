#include "platform/pdfschreiber.h"

#include <QFileInfo>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>

#include "platform/leinwandmaler.h"
#include "platform/dateiersetzen.h"

namespace {

// The writer's own resolution; every page maps its pixels onto it.
constexpr int schreiberaufloesung = 1200;

} // namespace

Pdfschreiber::Pdfschreiber() = default;

Pdfschreiber::~Pdfschreiber() { schliessen(); }

void Pdfschreiber::schliessen()
{
    leinwand_.reset();
    seiteoffen_ = false;
    if (maler_.isActive())
        maler_.end();
    schreiber_.reset();
    if (puffer_.isOpen())
        puffer_.close();
    daten_.clear();
    seiten_ = 0;
}

void Pdfschreiber::dokumentbeginnen()
{
    schliessen();
    puffer_.setBuffer(&daten_);
    puffer_.open(QIODevice::WriteOnly);
    schreiber_ = std::make_unique<QPdfWriter>(&puffer_);
    schreiber_->setResolution(schreiberaufloesung);
    schreiber_->setCreator(QStringLiteral("Zeravin"));
}

bool Pdfschreiber::seitebeginnen(int32_t pxbreite, int32_t pxhoehe, int32_t dpix, int32_t dpiy)
{
    if (!schreiber_ || pxbreite <= 0 || pxhoehe <= 0 || dpix <= 0 || dpiy <= 0)
        return false;
    if (seiteoffen_)
        seitebeenden();
    // The size is set before the page begins: the first page before the
    // painter starts, every further one just before the new page.
    const QSizeF mm(pxbreite * 25.4 / dpix, pxhoehe * 25.4 / dpiy);
    const QPageLayout layout(QPageSize(mm, QPageSize::Millimeter, QString(), QPageSize::ExactMatch),
                             QPageLayout::Portrait, QMarginsF(0, 0, 0, 0));
    schreiber_->setPageLayout(layout);
    if (seiten_ == 0) {
        if (!maler_.begin(schreiber_.get()))
            return false;
    } else if (!schreiber_->newPage()) {
        return false;
    }
    ++seiten_;
    seiteoffen_ = true;
    // Page pixels at dpix x dpiy onto the writer's units.
    faktor_ = static_cast<double>(schreiberaufloesung) / dpix;
    maler_.resetTransform();
    maler_.setClipping(false);
    maler_.scale(faktor_, static_cast<double>(schreiberaufloesung) / dpiy);
    maler_.setRenderHint(QPainter::LosslessImageRendering, true);
    leinwand_ = std::make_unique<Leinwandmaler>(&maler_, QSize(pxbreite, pxhoehe));
    return true;
}

bool Pdfschreiber::bildzeichnen(int32_t x, int32_t y, int32_t breite, int32_t hoehe, const QImage &bild)
{
    if (!seiteoffen_ || bild.isNull() || bild.width() != breite || bild.height() != hoehe)
        return false;
    maler_.save();
    maler_.setClipping(false);
    maler_.setRenderHint(QPainter::LosslessImageRendering, true);
    maler_.drawImage(QRectF(x, y, breite, hoehe), bild);
    maler_.restore();
    return true;
}

Leinwand *Pdfschreiber::seitenleinwand() { return seiteoffen_ ? leinwand_.get() : nullptr; }

void Pdfschreiber::seitebeenden()
{
    leinwand_.reset();
    seiteoffen_ = false;
}

bool Pdfschreiber::dokumentbeenden(QString &fehler)
{
    fehler.clear();
    if (!schreiber_) {
        fehler = QStringLiteral("Es ist kein PDF-Dokument geöffnet.");
        return false;
    }
    seitebeenden();
    const bool gemalt = seiten_ > 0 && maler_.end();
    puffer_.close();
    const QByteArray inhalt = daten_;
    schliessen();
    if (!gemalt || inhalt.isEmpty()) {
        fehler = QStringLiteral("Das PDF-Dokument konnte nicht erzeugt werden.");
        return false;
    }

    // Written beside the target and renamed over it only when complete.
    QSaveFile datei(dateiname);
    if (!datei.open(QIODevice::WriteOnly)) {
        fehler = QStringLiteral("Die Datei \"%1\" kann nicht geschrieben werden (%2).")
                     .arg(QFileInfo(dateiname).fileName(), datei.errorString());
        return false;
    }
    if (datei.write(inhalt) != inhalt.size() || !dateiabschliessen(datei)) {
        fehler = QStringLiteral("Die Datei \"%1\" konnte nicht vollständig geschrieben werden (%2). "
                                "Die bisherige Datei bleibt unverändert.")
                     .arg(QFileInfo(dateiname).fileName(), datei.errorString());
        datei.cancelWriting();
        return false;
    }
    return true;
}

void Pdfschreiber::dokumentverwerfen() { schliessen(); }
