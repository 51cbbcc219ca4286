// PDF documents written page by page, in place of the PDF writer component:
// QPdfWriter behind a small interface that works in page pixels. Each page
// gets its own size and resolution before it begins; pictures are placed
// losslessly (deflate, never JPEG); lines drawn on the page canvas stay
// vectors. The document is built in memory and written at its end through a
// temporary file that replaces the target only when everything was written,
// so a failed or abandoned export never damages the previous file.
#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <QString>
#include <memory>

class Leinwand;
class QPdfWriter;

class Pdfschreiber
{
public:
    Pdfschreiber();
    virtual ~Pdfschreiber();
    Pdfschreiber(const Pdfschreiber &) = delete;
    Pdfschreiber &operator=(const Pdfschreiber &) = delete;

    // The file the document is written to at its end.
    QString dateiname;

    // A new, empty document in memory (an open one is discarded).
    virtual void dokumentbeginnen();
    // A page of pxbreite x pxhoehe pixels at dpix x dpiy pixels per inch, so
    // that it measures pxbreite / dpix inches across. False when no document
    // is open or the size is not positive.
    virtual bool seitebeginnen(int32_t pxbreite, int32_t pxhoehe, int32_t dpix, int32_t dpiy);
    // Places the picture with its top-left corner at (x, y) of the page,
    // breite x hoehe pixels, which must be the picture's own size. False when
    // the picture was not added (no page, empty picture, other size).
    virtual bool bildzeichnen(int32_t x, int32_t y, int32_t breite, int32_t hoehe, const QImage &bild);
    // The canvas of the current page in page pixels (null without a page);
    // valid until the page ends.
    Leinwand *seitenleinwand();
    virtual void seitebeenden();
    // Finishes the document and writes the file. False with a German
    // message in fehler when it could not be written; the previous file is
    // then untouched. The document is closed in either case.
    virtual bool dokumentbeenden(QString &fehler);
    // Closes the document without writing anything.
    void dokumentverwerfen();

    bool dokumentoffen() const { return schreiber_ != nullptr; }
    bool seiteoffen() const { return seiteoffen_; }
    int32_t seitenanzahl() const { return seiten_; }

private:
    void schliessen();

    QByteArray daten_;
    QBuffer puffer_;
    std::unique_ptr<QPdfWriter> schreiber_;
    QPainter maler_;
    std::unique_ptr<Leinwand> leinwand_;
    bool seiteoffen_ = false;
    int32_t seiten_ = 0;
    double faktor_ = 1.0; // writer units per page pixel of the current page
};
