#include "brain/turn_deadline.h"

namespace zeltrin {

TurnDeadline::TurnDeadline(std::chrono::milliseconds time, std::atomic<bool>& stop) {
    stop = false;
    // From now, however late the clock's thread gets going.
    const auto deadline = std::chrono::steady_clock::now() + time;
    clock_ = std::thread([this, deadline, &stop] {
        std::unique_lock lock(mutex_);
        if (!done_.wait_until(lock, deadline, [this] { return moveFound_; })) {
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
