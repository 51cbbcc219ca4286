/*
 * Holds at most one pending change and runs it at once or by a single-shot timer.
 */
#include "platform/steuerelemente/anzeigetakt.h"

#include <algorithm>
#include <utility>

Anzeigetakt::Anzeigetakt(QObject &ziel, int takt) : takt_(std::max(1, takt))
{
    zeitgeber_.setSingleShot(true);
    QObject::connect(&zeitgeber_, &QTimer::timeout, &ziel, [this] { anwenden(); });
}

void Anzeigetakt::zeigen(std::function<void()> aenderung, bool sofort)
{
    offen_ = std::move(aenderung);
    if (sofort || !seit_.isValid() || seit_.elapsed() >= takt_) {
        anwenden();
        return;
    }
    // A running timer keeps its deadline: 15 ms after the last change at pace 40 it waits 25.
    if (!zeitgeber_.isActive())
        zeitgeber_.start(int(std::max<qint64>(1, takt_ - seit_.elapsed())));
}

void Anzeigetakt::verwerfen()
{
    zeitgeber_.stop();
    offen_ = nullptr;
}

void Anzeigetakt::neubeginnen()
{
    verwerfen();
    seit_.invalidate();
}

void Anzeigetakt::anwenden()
{
    zeitgeber_.stop();
    if (!offen_)
        return;
    // Emptied before the call, so the change may itself call zeigen.
    const std::function<void()> aenderung = std::exchange(offen_, nullptr);
    seit_.start();
    aenderung();
}
