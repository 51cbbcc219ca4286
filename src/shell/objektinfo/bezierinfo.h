// The information dialog of cubic Bézier curves ("Bezierinformation"): start
// point, the two control points and end point, and the fill part of the arc
// dialog (fill mode, colours, pen, line style, sub-layer). OK writes back as
// one undo step.
#pragma once

#include "shell/objektinfo/bogeninfo.h"

class TBezierinformation : public TFuellinformation
{
public:
    explicit TBezierinformation(QWidget *besitzer = nullptr);

    // " Koordinaten ": start point (xm, ym) and end point (dw, y2);
    // " Stützpunkte": first control point (xr, yr), second (w1, w2).
    TFSpinEdit *xm = nullptr, *ym = nullptr, *dw = nullptr, *y2 = nullptr;
    TFSpinEdit *xr = nullptr, *yr = nullptr, *w1 = nullptr, *w2 = nullptr;
    QList<QLabel *> einheitenlabels;

    // The points as read (start, first control, second control, end) and
    // their texts as shown: a point whose texts were not touched is written
    // back exactly, not as its rounded text.
    std::array<double, 8> punkte{};
    std::array<QString, 8> punkttexte;

    // What the opener read, for the show handler.
    int16_t linienstil = 1;
    int8_t stift = 0;
    uint8_t folie = 1;

    void FormShow();
    // OK: one undo step with the dialog's values. False (nothing written)
    // when a point cannot be read.
    bool BitBtn1Click();

protected:
    int hilfethema() const override { return 501; }
    void showEvent(QShowEvent *ereignis) override;

private:
    // The eight fields in the order start, first control, second control, end.
    std::array<TFSpinEdit *, 8> punktfelder() const { return {xm, ym, xr, yr, w1, w2, dw, y2}; }
    double bereich() const;
};

// The opener: the picked entry global.gewaehltesobjekt in the dialog, shown
// modally, written back on OK.
void bezierinfozeigen();
// The lists of the main window into the dialog; the line-style list without
// its last two styles.
void bezierlistenfuellen(TBezierinformation &dialog);
