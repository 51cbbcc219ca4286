/*
 * Measures texts either with Qt's font metrics or by a fixed formula, and holds the one measure
 * that schriftmass() hands out. The overload with single font values packs them into a
 * Leinwandschrift and goes through the virtual method, so both forms agree.
 */
#include "platform/schriftmass.h"

#include <QFont>
#include <QFontMetrics>
#include <cmath>

#include "platform/runden.h"

Schriftmass::~Schriftmass() = default;

QSize Schriftmass::textgroesse(const QString &name, int32_t hoehe, int32_t gewicht, bool kursiv,
                               const QString &text)
{
    Leinwandschrift schrift;
    schrift.name = name;
    schrift.hoehe = hoehe;
    schrift.gewicht = gewicht;
    schrift.kursiv = kursiv;
    return textgroesse(schrift, text);
}

// Remembers only the font measured last; alternating between two fonts rebuilds the metrics at
// every call.
struct Schriftmassqt::Cache
{
    bool gueltig = false;
    Leinwandschrift schrift;
    QFont font;
    QFontMetrics metrik{QFont()};
};

Schriftmassqt::Schriftmassqt() : cache_(new Cache) {}

Schriftmassqt::~Schriftmassqt()
{
    delete cache_;
}

QSize Schriftmassqt::textgroesse(const Leinwandschrift &schrift, const QString &text)
{
    if (!cache_->gueltig || !(cache_->schrift == schrift)) {
        cache_->schrift = schrift;
        cache_->font = schriftinqfont(schrift);
        cache_->metrik = QFontMetrics(cache_->font);
        cache_->gueltig = true;
    }
    const QFontMetrics &m = cache_->metrik;
    return QSize(text.isEmpty() ? 0 : m.horizontalAdvance(text), m.ascent() + m.descent());
}

QSize Schriftmassfest::textgroesse(const Leinwandschrift &schrift, const QString &text)
{
    // Height -13 gives em 13, so 7 pixels per character (8 from weight 600) and a cell of
    // round(14.95) = 15.
    int64_t em;
    if (schrift.hoehe < 0)
        em = -int64_t(schrift.hoehe);
    else if (schrift.hoehe > 0)
        em = std::max<int64_t>(1, runden(schrift.hoehe / 1.15));
    else
        em = 14;
    const int64_t zeichen = (em + 1) / 2 + ((schrift.gewicht >= 600) ? 1 : 0);
    return QSize(int(zeichen * text.size()), int(runden(1.15 * double(em))));
}

namespace {
Schriftmass *eingesetztesmass = nullptr;
}

Schriftmass &schriftmass()
{
    if (eingesetztesmass)
        return *eingesetztesmass;
    // Built at the first call without a replacement; QFontMetrics needs the QGuiApplication to
    // exist by then.
    static Schriftmassqt standard;
    return standard;
}

void schriftmasssetzen(Schriftmass *mass)
{
    eingesetztesmass = mass;
}
