// A colour field of the window's panels: shows its colour while enabled and
// the button face while disabled; it keeps its colour either way.
#pragma once

#include <QWidget>
#include <cstdint>
#include <functional>

class TFarbfeld : public QWidget
{
public:
    TFarbfeld(const char *name, const QString &hinweis, QWidget *eltern);
    uint32_t farbe() const { return farbe_; }
    void farbesetzen(uint32_t farbe);
    // A press with the left or right mouse button.
    std::function<void(Qt::MouseButton)> gedrueckt;

protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *ereignis) override;

private:
    uint32_t farbe_ = 0;
};
