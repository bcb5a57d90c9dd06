#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>

namespace zeltrin::search {

// What a search spends its positions on, for the profile of a level (SearchStats).
enum class SearchPhase : std::uint8_t {
    kMain,         // alpha-beta's own nodes
    kLeafThreats,  // the threat searches at its leaves
    kRootThreats,  // the side to move's own wins by threats, before the main search
    kSafetyCheck,  // the opponent's wins by threats after the chosen move
    kCount,
};
using PhaseNodes = std::array<std::uint64_t, static_cast<std::size_t>(SearchPhase::kCount)>;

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
        stopped_ = false;
        phase_ = SearchPhase::kMain;
        phaseNodes_ = {};
    }

    // What the nodes visited from here on are counted as; returns the phase before.
    SearchPhase EnterPhase(SearchPhase phase) {
        const SearchPhase before = phase_;
        phase_ = phase;
        return before;
    }
    const PhaseNodes& NodesByPhase() const { return phaseNodes_; }

    // Counts one node; false once the search must give up.
    bool Visit() {
        if (Over()) {
            return false;
        }
        ++nodes_;
        ++phaseNodes_[static_cast<std::size_t>(phase_)];
        if (nodes_ >= nodeLimit_) {
            exhausted_ = true;
        }
        if (stop_ != nullptr && stop_->load(std::memory_order_relaxed)) {
            interrupted_ = true;
            stopped_ = true;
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
    // Allows `more` nodes and `time` from here on, past a time cap already reached too (never
    // past the stop flag): for a last step that must run however the search before it ended.
    void AllowAgain(std::uint64_t more, std::chrono::milliseconds time) {
        Allow(more);
        deadline_ = Clock::now() + time;
        interrupted_ = stopped_;
    }
    // The nodes still allowed before the limit.
    std::uint64_t NodesLeft() const { return nodes_ < nodeLimit_ ? nodeLimit_ - nodes_ : 0; }
    // The caller raised the stop flag: nothing found counts any more.
    bool Stopped() const { return stopped_; }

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
    bool stopped_ = false;
    SearchPhase phase_ = SearchPhase::kMain;
    PhaseNodes phaseNodes_{};
};

// Counts the nodes visited while it lives as the phase, then goes back to the one before.
class PhaseScope {
  public:
    PhaseScope(SearchBudget& budget, SearchPhase phase)
        : budget_(budget), before_(budget.EnterPhase(phase)) {}
    ~PhaseScope() { budget_.EnterPhase(before_); }
    PhaseScope(const PhaseScope&) = delete;
    PhaseScope& operator=(const PhaseScope&) = delete;

  private:
    SearchBudget& budget_;
    SearchPhase before_;
};

}  // namespace zeltrin::search
