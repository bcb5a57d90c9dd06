/*
 * Runs one job at a time on its own thread and queues what it posts to receiver_'s thread, where a
 * job number lets only the current job's deliveries through.
 */
#include "ui/analysis/background_job.h"

#include <QMetaObject>
#include <utility>

namespace zeltrin {

BackgroundJob::~BackgroundJob() {
    Stop();
}

void BackgroundJob::Start(Job job) {
    Stop();
    stop_ = false;
    running_ = true;
    const std::uint64_t number = ++job_;
    Post post = [this, number](std::function<void()> deliver) {
        QMetaObject::invokeMethod(
            &receiver_,
            [this, number, deliver = std::move(deliver)] {
                if (number == job_) {
                    deliver();
                }
            },
            Qt::QueuedConnection);
    };
    thread_ = std::thread([this, number, job = std::move(job), post = std::move(post)] {
        job(stop_, post);
        // The end of the job, told after everything it handed over.
        post([this, number] {
            if (number == job_) {
                running_ = false;
            }
        });
    });
}

void BackgroundJob::Stop() {
    if (thread_.joinable()) {
        stop_ = true;
        // Blocks until the job returns, so a long job has to watch stop_.
        thread_.join();
    }
    // Deliveries still queued carry the old number: job 2 finds 3 here and is dropped.
    ++job_;
    running_ = false;
}

}  // namespace zeltrin
