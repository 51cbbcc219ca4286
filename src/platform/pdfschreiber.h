// PDF documents written page by page, in place of the PDF writer component:
// our own small writer that works in page pixels. Each page gets its own
// size and resolution before it begins. Pictures are placed losslessly and
// cost what they hold: a picture of at most 256 colours is stored as indices
// into its own palette of 1, 2, 4 or 8 bits a pixel, any other as 8-bit red,
// green and blue, always deflated at zlib's fastest level and never as JPEG;
// each picture is encoded the moment it is placed, so the caller may reuse
// its memory at once. What is drawn on the page canvas stays vectors (lines,
// areas, outlines of texts). The document is built in memory and written at
// its end through a temporary file that replaces the target only when
// everything was written, so a failed or abandoned export never damages the
// previous file.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <cstdint>
#include <memory>

class Leinwand;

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
    // breite x hoehe pixels, which must be the picture's own size; it is
    // encoded before the call returns. False when the picture was not added
    // (no page, empty picture, other size, no memory for its encoding).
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

    bool dokumentoffen() const;
    bool seiteoffen() const;
    int32_t seitenanzahl() const;

    struct Dokument; // the document under way (pdfschreiber.cpp)

private:
    std::unique_ptr<Dokument> dokument_;
};
