#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>

namespace zeltrin::search {

// Counts the positions a search visits and says when it must give up: at a node limit (which
// decides what is searched, so that a search repeats exactly), when the caller raises its stop
// flag, or at a time cap meant only as a safety net for a far slower machine.
class SearchBudget {
  public:
    using Clock = std::chrono::steady_clock;

    void Start(std::uint64_t nodeLimit, const std::atomic<bool>* stop,
               std::chrono::milliseconds timeCap) {
        nodes_ = 0;
        nodeLimit_ = nodeLimit;
        stop_ = stop;
        deadline_ = Clock::now() + timeCap;
        exhausted_ = false;
        interrupted_ = false;
    }

    // Counts one node; false once the search must give up.
    bool Visit() {
        if (Over()) {
            return false;
        }
        ++nodes_;
        if (nodes_ >= nodeLimit_) {
            exhausted_ = true;
        }
        if (stop_ != nullptr && stop_->load(std::memory_order_relaxed)) {
            interrupted_ = true;
        }
        if ((nodes_ & kClockInterval) == 0 && Clock::now() >= deadline_) {
            interrupted_ = true;
        }
        return !Over();
    }

    // Allows `more` nodes from here on, also past the limit set at the start.
    void Allow(std::uint64_t more) {
        nodeLimit_ = nodes_ + more;
        exhausted_ = false;
    }

    // The stop flag or the time cap ended the search before its node limit, at a node that
    // differs from run to run, so nothing that was cut short proves anything. After the time
    // cap the best move found so far is still played (sound, only less deeply checked); only
    // after the stop flag is the result worthless, since the caller no longer wants one.
    bool Interrupted() const { return interrupted_; }
    // Interrupted, or the node limit reached: the search stops where it is, which for the
    // limit is the same node every time.
    bool Over() const { return exhausted_ || interrupted_; }
    std::uint64_t Nodes() const { return nodes_; }

  private:
    static constexpr std::uint64_t kClockInterval = 1023;

    std::uint64_t nodes_ = 0;
    std::uint64_t nodeLimit_ = 0;
    const std::atomic<bool>* stop_ = nullptr;
    Clock::time_point deadline_{};
    bool exhausted_ = false;
    bool interrupted_ = false;
};

}  // namespace zeltrin::search
