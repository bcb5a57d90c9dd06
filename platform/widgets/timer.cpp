/*
 * Runs onTimer_ at each timeout of a coarse QTimer, which stands still until SetEnabled(true).
 */
#include "platform/widgets/timer.h"

#include "platform/widgets/form.h"

namespace zeltrin::platform {

Timer::Timer(QObject* owner, int intervalMs) : QObject(owner) {
    timer_.setInterval(intervalMs);
    timer_.setTimerType(Qt::CoarseTimer);
    connect(&timer_, &QTimer::timeout, this, [this] {
        if (onTimer_) {
            RunHandler(this, onTimer_);
        }
    });
}

void Timer::SetEnabled(bool enabled) {
    // Enabling a running timer must do nothing, because QTimer::start would begin the interval
    // anew.
    if (enabled == timer_.isActive()) {
        return;
    }
    if (enabled) {
        timer_.start();
    } else {
        timer_.stop();
    }
}

}  // namespace zeltrin::platform
