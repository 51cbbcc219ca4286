// Text metrics, in place of the platform's text extent of a font selected into
// a device context: the width and cell height of a text in a font. The kernel
// measures dimension texts and wraps flow texts with it without a canvas; the
// canvases measure through it too, so both always agree. Tests may install
// a fixed measure that does not depend on the installed fonts.
#pragma once

#include <QSize>
#include <QString>
#include <cstdint>

#include "platform/leinwand.h"

class Schriftmass
{
public:
    virtual ~Schriftmass();
    // Width and cell height (ascent + descent) in pixels of the text in the
    // font, unturned (the escapement does not change the extent).
    virtual QSize textgroesse(const Leinwandschrift &schrift, const QString &text) = 0;

    int32_t textbreite(const Leinwandschrift &schrift, const QString &text)
    {
        return textgroesse(schrift, text).width();
    }
    int32_t texthoehe(const Leinwandschrift &schrift, const QString &text)
    {
        return textgroesse(schrift, text).height();
    }
    // The same with the font given by name, height (negative: character
    // height, positive: cell height, in pixels), weight and italic.
    QSize textgroesse(const QString &name, int32_t hoehe, int32_t gewicht, bool kursiv, const QString &text);
};

// Measures with the installed fonts (Qt's font metrics of the font the canvas
// draws with).
class Schriftmassqt : public Schriftmass
{
public:
    Schriftmassqt();
    ~Schriftmassqt() override;
    using Schriftmass::textgroesse;
    QSize textgroesse(const Leinwandschrift &schrift, const QString &text) override;

private:
    struct Cache;
    Cache *cache_;
};

// A fixed measure for tests: every character is ceil(em / 2) pixels wide
// (one more when bold), the cell is round(1.15 em) high, em being the
// character height (a positive cell height h counts as em = round(h / 1.15)).
class Schriftmassfest : public Schriftmass
{
public:
    using Schriftmass::textgroesse;
    QSize textgroesse(const Leinwandschrift &schrift, const QString &text) override;
};

// The measure in force (Schriftmassqt unless replaced).
Schriftmass &schriftmass();
// Replaces the measure; nullptr restores the default. The caller keeps ownership.
void schriftmasssetzen(Schriftmass *mass);
