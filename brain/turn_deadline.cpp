#include "brain/turn_deadline.h"

namespace zeltrin {

TurnDeadline::TurnDeadline(std::chrono::milliseconds time, std::atomic<bool>& stop) {
    stop = false;
    clock_ = std::thread([this, time, &stop] {
        std::unique_lock lock(mutex_);
        if (!done_.wait_for(lock, time, [this] { return moveFound_; })) {
            stop = true;
        }
    });
}

TurnDeadline::~TurnDeadline() {
    {
        const std::lock_guard lock(mutex_);
        moveFound_ = true;
    }
    done_.notify_one();
    clock_.join();
}

}  // namespace zeltrin
