// PDF pages as pictures (in place of the PDF viewer kit and its engine
// library): a document is loaded, its pages counted and a page rendered at
// a resolution, through poppler. Encrypted documents and pages that would
// be too large are refused instead of rendered.
#pragma once

#include <QImage>
#include <QString>
#include <memory>

class Pdfdokument
{
public:
    Pdfdokument();
    ~Pdfdokument();
    Pdfdokument(const Pdfdokument &) = delete;
    Pdfdokument &operator=(const Pdfdokument &) = delete;

    // False when the file is no readable PDF or is locked by a password.
    bool laden(const QString &dateiname);
    bool geladen() const;
    int seitenzahl() const;
    // Page 0..seitenzahl()-1 at 'dpi' dots per inch; a null image when the
    // page cannot be rendered or would exceed the pixel bound.
    QImage seite(int index, int dpi) const;

private:
    struct Innen;
    std::unique_ptr<Innen> innen_;
};

// Pixels a rendered page may have at most.
constexpr qint64 pdfpixelgrenze = qint64(120) * 1000 * 1000;
