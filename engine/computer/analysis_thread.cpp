#include "computer/analysis_thread.h"

#include <utility>

namespace zeltrin {

AnalysisThread::AnalysisThread(Analysis::Listener listener) : listener_(std::move(listener)) {}

AnalysisThread::~AnalysisThread() {
    Stop();
}

std::uint64_t AnalysisThread::Start(const Position& position, const AnalysisSettings& settings) {
    Stop();
    stop_ = false;
    running_ = true;
    const std::uint64_t run = ++runs_;
    thread_ = std::thread([this, run, position, settings] {
        analysis_.Run(position, settings, &stop_, [this, run](const AnalysisReport& report) {
            AnalysisReport told = report;
            told.run = run;
            if (listener_) {
                listener_(told);
            }
        });
        running_ = false;
    });
    return run;
}

void AnalysisThread::Stop() {
    if (thread_.joinable()) {
        stop_ = true;
        thread_.join();
    }
    running_ = false;
}

}  // namespace zeltrin
