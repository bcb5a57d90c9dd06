#pragma once

#include <atomic>
#include <cstdint>
#include <thread>

#include "computer/analysis.h"

namespace zeltrin {

// An analysis on a thread of its own, for a window that must never wait for it. How a window
// drives it:
//
//   AnalysisThread thinker([this](const AnalysisReport& report) {
//       // On the analysis thread: hand the report over to the window's own thread, e.g.
//       // QMetaObject::invokeMethod(this, [this, report] { Show(report); },
//       //                           Qt::QueuedConnection);
//   });
//   shown = thinker.Start(PositionOf(game));   // on every move, take back, replay, new game
//   ...
//   void Show(const AnalysisReport& report) {
//       if (report.run != shown) return;       // a report of a position since left
//       ...
//   }
//   thinker.Stop();                            // the stop button, the opponent's turn, closing
//
// Start and Stop are called from one thread (the window's), never from the listener. Each
// report is complete in itself, so a window shows the last it got and may skip any.
class AnalysisThread {
  public:
    // The listener is called on the analysis thread, one report after another.
    explicit AnalysisThread(Analysis::Listener listener);
    // Stops the analysis under way.
    ~AnalysisThread();
    AnalysisThread(const AnalysisThread&) = delete;
    AnalysisThread& operator=(const AnalysisThread&) = delete;

    // Stops the analysis under way (as Stop) and starts one of the position; returns its run
    // number, which every report of it carries (1, 2, … in the order started).
    std::uint64_t Start(const Position& position, const AnalysisSettings& settings = {});
    // Ends the analysis under way at once and waits for its thread, which takes well under a
    // millisecond; no report of it comes after Stop returns. Nothing happens when none runs.
    void Stop();
    // Whether an analysis is under way: started, and neither stopped nor finished.
    bool Running() const { return running_.load(); }

  private:
    Analysis::Listener listener_;
    Analysis analysis_;
    std::thread thread_;
    std::atomic<bool> stop_{false};
    std::atomic<bool> running_{false};
    std::uint64_t runs_ = 0;
};

}  // namespace zeltrin
