/*
 * Loads a PDF through poppler and renders single pages as images. laden stores a document in
 * innen_ only after it has passed the checks; seitenzahl and seite read it from there, so without
 * a successful load they answer 0 and a null image.
 */
#include "platform/pdfseiten.h"

#include <poppler-qt6.h>

struct Pdfdokument::Innen
{
    std::unique_ptr<Poppler::Document> dokument;
};

Pdfdokument::Pdfdokument() : innen_(std::make_unique<Innen>()) {}
Pdfdokument::~Pdfdokument() = default;

bool Pdfdokument::laden(const QString &dateiname)
{
    // Dropped before loading, so a failed load leaves no document instead of the previous one.
    innen_->dokument.reset();
    std::unique_ptr<Poppler::Document> d = Poppler::Document::load(dateiname);
    if (!d || d->isLocked() || d->numPages() <= 0)
        return false;
    d->setRenderHint(Poppler::Document::Antialiasing, true);
    d->setRenderHint(Poppler::Document::TextAntialiasing, true);
    innen_->dokument = std::move(d);
    return true;
}

bool Pdfdokument::geladen() const { return innen_->dokument != nullptr; }

int Pdfdokument::seitenzahl() const { return innen_->dokument ? innen_->dokument->numPages() : 0; }

QImage Pdfdokument::seite(int index, int dpi) const
{
    if (!innen_->dokument || index < 0 || index >= seitenzahl() || dpi <= 0)
        return {};
    std::unique_ptr<Poppler::Page> s = innen_->dokument->page(index);
    if (!s)
        return {};
    const QSizeF punkte = s->pageSizeF(); // 1/72 inch
    const double breite = punkte.width() * dpi / 72.0, hoehe = punkte.height() * dpi / 72.0;
    // Tested before rendering, so an oversized page costs no bitmap. A page of 595 x 842 points at
    // 300 dpi gives about 2479 x 3508, or 8.7 million pixels.
    if (!(breite >= 1 && hoehe >= 1) || breite * hoehe > double(pdfpixelgrenze))
        return {};
    QImage bild = s->renderToImage(dpi, dpi);
    if (bild.isNull())
        return {};
    return bild.convertToFormat(QImage::Format_RGB32);
}
