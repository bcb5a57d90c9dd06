#pragma once

#include <QObject>
#include <atomic>
#include <cstdint>
#include <functional>
#include <thread>

namespace zeltrin {

// One job at a time on a thread of its own, for work the interface must never wait for: a
// search for forced wins, the review of a game. The job gets a stop flag to watch and a way to
// hand what it finds to the interface thread; whatever it hands over after it was stopped, or
// after a newer job began, is dropped there, so a result never lands on a board it was not
// made for.
class BackgroundJob {
  public:
    // Runs `deliver` on the interface thread, from its event loop, unless the job has been
    // stopped or replaced by then. Callable from the job's thread.
    using Post = std::function<void(std::function<void()> deliver)>;
    using Job = std::function<void(const std::atomic<bool>& stop, const Post& post)>;

    // Must be made on the interface thread, which then gets what the jobs hand over.
    BackgroundJob() = default;
    // Stops the job under way and waits for its thread.
    ~BackgroundJob();
    BackgroundJob(const BackgroundJob&) = delete;
    BackgroundJob& operator=(const BackgroundJob&) = delete;

    // Stops the job under way (as Stop) and starts this one.
    void Start(Job job);
    // Raises the stop flag and waits for the job's thread to end; nothing it handed over is
    // delivered after this. Nothing happens when no job runs.
    void Stop();
    // Whether a job is under way: started, neither stopped nor ended (as the interface thread
    // has heard by now).
    bool Running() const { return running_; }

  private:
    QObject receiver_;
    std::uint64_t job_ = 0;  // the job whose deliveries are taken; the interface thread's
    bool running_ = false;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

}  // namespace zeltrin
