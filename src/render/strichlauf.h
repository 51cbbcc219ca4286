// The dash walk shared by the arc and curve painters: each step of the walk
// goes to the next point with the pen down or up, and the pen changes when the
// current dash or gap of the line style's dash table is used up. Beside it the
// view filter every pattern walk sends its moves and symbols through, and the
// symbol step of the arc and curve walks.
#pragma once

#include <QPoint>
#include <QSize>
#include <algorithm>
#include <cmath>

#include "kernel/konstruktion/geometrie.h"
#include "kernel/speicher/global.h"
#include "platform/leinwand.h"
#include "platform/runden.h"
#include "render/bildaufbau.h"
#include "render/linienmaler.h"
#include "styles/linienstile.h"

// The moves and strokes of a walk, passed to the canvas only where they can
// be seen: a stroke that stays wholly outside the canvas widened by 'rand'
// pixels is left out and only the pen position is carried on, so the canvas
// shows exactly what the whole walk draws while a walk along a figure far
// larger than the canvas sends no more than one that fills it. Inside a path
// bracket every outline counts, and everything is sent.
class Sichtzug
{
public:
    Sichtzug(Leinwand &leinwand, double rand)
        : leinwand_(leinwand), ganz_(leinwand.pfadoffen()), position_(leinwand.position())
    {
        const QSize g = leinwand.groesse();
        links_ = -rand;
        oben_ = -rand;
        rechts_ = g.width() + rand;
        unten_ = g.height() + rand;
    }

    Leinwand &leinwand() { return leinwand_; }

    // Whether something within 'rand' pixels of (x, y) can be seen.
    bool sichtbar(double x, double y) const
    {
        return ganz_ || (x >= links_ && x <= rechts_ && y >= oben_ && y <= unten_);
    }
    // Whether the stroke a-b may reach the widened canvas (its bounding box does).
    bool sichtbar(QPoint a, QPoint b) const
    {
        return ganz_ || (std::max(a.x(), b.x()) >= links_ && std::min(a.x(), b.x()) <= rechts_ &&
                         std::max(a.y(), b.y()) >= oben_ && std::min(a.y(), b.y()) <= unten_);
    }

    void bewegezu(int32_t x, int32_t y)
    {
        position_ = QPoint(x, y);
        gesendet_ = sichtbar(x, y);
        if (gesendet_)
            leinwand_.bewegezu(x, y);
    }
    // Carries the pen to (x, y) without sending anything: the walk's last
    // move went there, wholly outside the canvas.
    void mitfuehren(int32_t x, int32_t y)
    {
        position_ = QPoint(x, y);
        gesendet_ = false;
    }
    void liniezu(int32_t x, int32_t y)
    {
        const QPoint ziel(x, y);
        if (sichtbar(position_, ziel)) {
            if (!gesendet_)
                leinwand_.bewegezu(position_.x(), position_.y());
            leinwand_.liniezu(x, y);
            gesendet_ = true;
        } else {
            gesendet_ = false;
        }
        position_ = ziel;
    }

private:
    Leinwand &leinwand_;
    bool ganz_;
    double links_ = 0, oben_ = 0, rechts_ = 0, unten_ = 0;
    QPoint position_;
    bool gesendet_ = true; // the canvas stands at position_
};

// The margin around a pattern step's path point that holds all of its symbol
// (step unit m, pen width w): origin and symbol points lie within about 4.3 m.
inline double symbolrand(double m, int32_t w)
{
    return 6.0 * std::fabs(m) + w + 4.0;
}

// One pattern step of the arc and curve walks at (px, py): the symbol turned
// along the chord to (qx, qy), its path point m further along that chord.
inline void symbolschrittzeichnen(Leinwand &leinwand, double px, double py, double qx, double qy, double m,
                                  int16_t stift, int16_t stil, uint16_t code, uint16_t vorher, uint16_t nachher,
                                  uint32_t farbe)
{
    float alpha = 0;
    richtungswinkelberechnen(px, py, qx, qy, alpha);
    Musterversatz versatz;
    musterversatzberechnen(alpha, static_cast<float>(m), stil, versatz);
    const double ux = kosinusberechnen(alpha), uy = -sinusberechnen(alpha);
    const QPoint pfadpunkt(pixelrunden(px + m * ux), pixelrunden(py + m * uy));
    const QPoint ursprung = musterursprung(pfadpunkt, versatz, static_cast<int8_t>(stift), stil);
    musterschrittzeichnen(leinwand, ursprung, versatz, code, vorher, nachher, farbe);
}

struct Strichlauf
{
    int e = 0;          // dash table slot
    int elemente = 0;   // its element count
    double breite = 1;  // pen width w
    double massstab = 0;
    bool stiftunten = true;
    int k = 1;
    double s = 0;

    Strichlauf() = default;
    // Lengths in millimetres need the render scale; before the first render
    // the window's zoom stands in for it, and without either the pattern
    // draws solid.
    Strichlauf(int slot, double stiftbreite)
        : e(slot), elemente(strichsegmente(slot)), breite(stiftbreite),
          massstab(bildaufbau.bildmassstab != 0 ? bildaufbau.bildmassstab : global.zoomfaktor)
    {
    }

    // Length of dash or gap i in pixels.
    double element(int i) const
    {
        const double laenge = linienstile.strichlaengen[e][i];
        return e < 10 ? breite * laenge : (massstab != 0 ? laenge / massstab : HUGE_VAL);
    }
    // The longest dash or gap the walk can come to (0 at least); not a
    // number when one of them is none.
    double laengstes() const
    {
        double l = 0;
        for (int i = 1; i <= std::max(elemente, 1); ++i) {
            const double li = element(i);
            if (std::isnan(li))
                return li;
            l = std::max(l, li);
        }
        return l;
    }
    // On to the next dash or gap, the pen up or down with it.
    void wechseln()
    {
        ++k;
        s = 0;
        stiftunten = !stiftunten;
        if (k > elemente) {
            k = 1;
            stiftunten = true;
        }
    }

    void punkt(Sichtzug &zug, double abstand, double x, double y)
    {
        s += abstand;
        if (stiftunten)
            zug.liniezu(pixelrunden(x), pixelrunden(y));
        else
            zug.bewegezu(pixelrunden(x), pixelrunden(y));
        if (s > element(k))
            wechseln();
    }
};
