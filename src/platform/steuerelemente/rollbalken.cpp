/*
 * Keeps the page click distance in its own member and gives Qt a shortened range.
 */
#include "platform/steuerelemente/rollbalken.h"

#include <algorithm>

TRollbalken::TRollbalken(Qt::Orientation richtung, QWidget *eltern) : QScrollBar(richtung, eltern)
{
    // A page click moves by the large change, not by the thumb's length.
    connect(this, &QAbstractSlider::actionTriggered, this, [this](int aktion) {
        // value() still holds the old position while this signal runs, so the position set here
        // replaces the page step Qt had applied.
        if (aktion == QAbstractSlider::SliderPageStepAdd)
            setSliderPosition(value() + grossschritt_);
        else if (aktion == QAbstractSlider::SliderPageStepSub)
            setSliderPosition(value() - grossschritt_);
    });
}

void TRollbalken::parametersetzen(int minimum, int maximum, int seite, int grossschritt, int kleinschritt)
{
    maximum = std::max(minimum, maximum);
    seite = std::clamp(seite, 1, maximum - minimum + 1);
    grossschritt_ = std::max(1, grossschritt);
    setSingleStep(std::max(1, kleinschritt));
    setPageStep(seite);
    // For 0..99 with page 10 the last position is 90.
    setRange(minimum, std::max(minimum, maximum - seite + 1));
}
