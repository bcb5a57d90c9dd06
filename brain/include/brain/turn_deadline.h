#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace zeltrin {

// The manager's time for one move: raises the stop flag when the time is up, unless the move
// is found first. The clock runs on a thread of its own while the search runs on the caller's.
class TurnDeadline {
  public:
    TurnDeadline(std::chrono::milliseconds time, std::atomic<bool>& stop);
    // The move is found: the clock stops at once.
    ~TurnDeadline();
    TurnDeadline(const TurnDeadline&) = delete;
    TurnDeadline& operator=(const TurnDeadline&) = delete;

  private:
    std::mutex mutex_;
    std::condition_variable done_;
    bool moveFound_ = false;
    std::thread clock_;
};

}  // namespace zeltrin
