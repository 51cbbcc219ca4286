// The pictures of the hatch and texture lists: a hatch entry's preview
// painted by the area filler with the entry's pattern, the same filler the
// drawing's hatched figures go through, and a texture entry's picture
// stretched into its box. The main window's side panels and the texture
// chooser draw their entries through these.
#pragma once

#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>

class Leinwand;

// The rectangle as the closed polygon in the first five points of the
// shared point buffer (speicher.punktex/-y), as the hatch previews hand it
// to the filler; the points held before come back when it goes.
class Vorschaurechteck
{
public:
    Vorschaurechteck(double links, double oben, double rechts, double unten);
    ~Vorschaurechteck();
    Vorschaurechteck(const Vorschaurechteck &) = delete;
    Vorschaurechteck &operator=(const Vorschaurechteck &) = delete;

private:
    double x_[5], y_[5];
};

// The hatch of the full name in black, clipped to the rectangle (canvas
// pixels), by the area filler in its list-preview mode over a surface of
// the given size. The shared point buffer's first five points and the
// filler's render state are given back. A pattern that does not read paints
// nothing.
void schraffurbildzeichnen(Leinwand &leinwand, const QRect &rechteck, const QString &vollname, QSize flaeche);

// The size of a w x h picture in its list box: a square picture is 70 wide
// and hoehe high, a wider one 70 wide and round(70 * h / w) high, a taller
// one round(70 * w / h) wide and hoehe high. The texture panel's boxes are
// 64 high, the chooser's 70. Empty for an empty picture.
QSize texturbildgroesse(QSize bild, int hoehe);

// The picture stretched into the box of texturbildgroesse at (links, oben).
void texturbildzeichnen(Leinwand &leinwand, int links, int oben, int hoehe, const QImage &bild);
