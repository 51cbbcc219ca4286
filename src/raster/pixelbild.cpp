/*
 * Brings pictures of any format to one 32-bit layout and reads picture entries and their masks
 * into it. The entry readers check the entry first, then load, then convert through the Pixelbild
 * constructor. An unusable entry is reported as false, a failed allocation as std::bad_alloc.
 */
#include "raster/pixelbild.h"

#include <QPainter>
#include <new>

#include "kernel/speicher/bildobjekte.h"
#include "kernel/speicher/objektspeicher.h"
#include "platform/runden.h"

uint8_t kanalschritt(uint8_t wert, float schritt, float untergrenze)
{
    float v = float(wert) + schritt;
    if (v > 255.0f)
        v = 255.0f;
    // The lower bound is tested last and before rounding: 4 with a step of -25.5 and a bound of 1
    // gives 1.
    if (v < untergrenze)
        v = untergrenze;
    return uint8_t(runden(v));
}

QImage bildanlegen(int32_t breite, int32_t hoehe, QImage::Format format)
{
    if (breite <= 0 || hoehe <= 0)
        throw std::bad_alloc();
    QImage bild(breite, hoehe, format);
    if (bild.isNull())
        throw std::bad_alloc();
    return bild;
}

Pixelbild::Pixelbild(const QImage &bild)
{
    if (bild.isNull())
        return;
    if (!bild.hasAlphaChannel()) {
        // A picture already in this format shares its pixel data with the source until one of them
        // is written.
        bild_ = bild.format() == QImage::Format_RGB32 ? bild : bild.convertToFormat(QImage::Format_RGB32);
    } else {
        bild_ = bildanlegen(bild.width(), bild.height());
        bild_.fill(Qt::white);
        QPainter maler(&bild_);
        maler.drawImage(0, 0, bild);
    }
    if (bild_.isNull())
        throw std::bad_alloc();
}

Pixelbild::Pixelbild(int32_t breite, int32_t hoehe, uint32_t farbe) : bild_(bildanlegen(breite, hoehe))
{
    fuellen(farbe);
}

bool bildeintragpruefen(int32_t eintrag)
{
    // The range test comes first because the entry number, counted from 1, is used as an index
    // below.
    if (eintrag < 1 || eintrag > speicher.objektanzahl || !eintraglebt(eintrag))
        return false;
    const uint8_t typ = speicher.objekttyp[eintrag];
    return typ == 16 || typ == 39;
}

bool bildobjektlesen(int32_t eintrag, Bildobjekt &objekt)
{
    if (!bildeintragpruefen(eintrag))
        return false;
    QImage bild;
    if (!bitmaplesen(eintrag, objekt.x1, objekt.y1, objekt.x2, objekt.y2, objekt.x3, objekt.y3, bild,
                     objekt.transparent))
        return false;
    objekt.bild = Pixelbild(bild);
    return !objekt.bild.leer();
}

bool bildmaskelesen(int32_t eintrag, int32_t breite, int32_t hoehe, Pixelbild &maske)
{
    // Cleared first, so a false result leaves no older mask behind.
    maske = Pixelbild();
    if (!alphamaskepruefen(eintrag))
        return false;
    QImage gelesen;
    if (!alphamaskelesen(eintrag, gelesen) || gelesen.isNull() || gelesen.width() <= 0 || gelesen.height() <= 0)
        return false;
    if (gelesen.width() != breite || gelesen.height() != hoehe) {
        // The fast scaling picks existing pixels and mixes no new mask values.
        gelesen = gelesen.scaled(breite, hoehe, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        if (gelesen.isNull())
            throw std::bad_alloc();
    }
    maske = Pixelbild(gelesen);
    return !maske.leer();
}
