#include "platform/child_process.h"

#include <QFileInfo>
#include <QProcess>
#include <algorithm>
#include <utility>

#ifdef Q_OS_UNIX
#include <signal.h>
#include <unistd.h>
#endif

namespace zeltrin::platform {

namespace {

StartProblem WhyNotStarted(const std::filesystem::path& program) {
    const QFileInfo file(program);
    if (!file.exists()) {
        return StartProblem::kMissing;
    }
    if (file.isDir()) {
        return StartProblem::kFolder;
    }
    if (!file.isExecutable()) {
        return StartProblem::kNotExecutable;
    }
    return StartProblem::kOther;
}

// What a process given up may still take to end once killed; only a process stuck in the
// system takes any time at all.
constexpr int kReapWaitMs = 30'000;

}  // namespace

ChildProcess::ChildProcess(const std::filesystem::path& program,
                           const std::filesystem::path& folder, Handlers handlers)
    : program_(program), handlers_(std::move(handlers)), process_(std::make_unique<QProcess>()) {
    QProcess& process = *process_;
    process.setProgram(QFileInfo(program).filePath());
    process.setWorkingDirectory(QFileInfo(folder).filePath());
    process.setStandardErrorFile(QProcess::nullDevice());
#ifdef Q_OS_UNIX
    // A process group of its own, so that whatever it starts in turn ends with it. Set in the
    // child before the program runs, so that the group stands before anything can be started.
    process.setChildProcessModifier([] { setpgid(0, 0); });
#endif
    QObject::connect(&process, &QProcess::started, &process,
                     [this] { group_ = process_->processId(); });
    QObject::connect(&process, &QProcess::readyReadStandardOutput, &process,
                     [this] { ReadOutput(); });
    QObject::connect(&process, &QProcess::bytesWritten, &process, [this] {
        if (process_->bytesToWrite() == 0 && handlers_.written) {
            const auto written = handlers_.written;
            written();
        }
    });
    QObject::connect(
        &process, &QProcess::finished, &process,
        [this](int, QProcess::ExitStatus status) { Finished(status == QProcess::CrashExit); });
    // Queued: Qt may tell a failed start within start() itself, before this object is whole.
    QObject::connect(
        &process, &QProcess::errorOccurred, &process,
        [this](QProcess::ProcessError error) {
            // A crash comes as the end of the process as well, and a failed write is followed
            // by the end.
            if (error == QProcess::FailedToStart && handlers_.notStarted) {
                const auto notStarted = handlers_.notStarted;
                notStarted(WhyNotStarted(program_));
            }
        },
        Qt::QueuedConnection);
    process.start(QIODevice::ReadWrite);
}

ChildProcess::~ChildProcess() {
    QObject::disconnect(process_.get(), nullptr, nullptr, nullptr);
    if (Running()) {
        Kill();
        process_->waitForFinished(kReapWaitMs);
    }
    KillGroup();
}

void ChildProcess::Write(std::string_view bytes) {
    process_->write(bytes.data(), static_cast<qint64>(bytes.size()));
}

void ChildProcess::CloseInput() {
    process_->closeWriteChannel();
}

bool ChildProcess::Running() const {
    return process_->state() != QProcess::NotRunning;
}

void ChildProcess::Kill() {
    if (group_ == 0) {
        // Still starting: nothing it starts can run before the program itself does.
        group_ = process_->processId();
    }
    KillGroup();
    process_->kill();
}

void ChildProcess::KillGroup() {
#ifdef Q_OS_UNIX
    // The group bears the program's process id, which no other process or group can take while
    // one of its members lives; once the last is gone this finds nothing.
    if (group_ > 1) {
        killpg(static_cast<pid_t>(group_), SIGKILL);
    }
#endif
}

bool ChildProcess::WaitForEnd(int ms) {
    if (Running()) {
        process_->waitForFinished(ms);
    }
    return !Running();
}

void ChildProcess::ReadOutput() {
    const QByteArray bytes = process_->readAllStandardOutput();
    if (!bytes.isEmpty() && handlers_.output) {
        const auto output = handlers_.output;
        output(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    }
}

void ChildProcess::Finished(bool crashed) {
    // What the program left running in its group ends with it.
    KillGroup();
    // What it wrote before it ended counts.
    ReadOutput();
    if (handlers_.ended) {
        const auto ended = handlers_.ended;
        ended(crashed);
    }
}

ProcessReaper::ProcessReaper(int graceMs) : graceMs_(graceMs) {}

ProcessReaper::~ProcessReaper() {
    for (Ending& ending : ending_) {
        ending.graceTimer.reset();
        ending.process->SetHandlers({});
        if (!ending.process->WaitForEnd(static_cast<int>(ending.graceEnds.remainingTime()))) {
            ending.process->Kill();
        }
    }
    // Each is reaped as it goes.
    ending_.clear();
}

void ProcessReaper::Take(std::unique_ptr<ChildProcess> process) {
    ChildProcess* const taken = process.get();
    Ending ending{std::move(process), QDeadlineTimer(graceMs_), nullptr};
    ChildProcess::Handlers handlers;
    handlers.ended = [this, taken](bool) { Forget(taken); };
    // A process still starting may yet turn out never to have started.
    handlers.notStarted = [this, taken](StartProblem) { Forget(taken); };
    taken->SetHandlers(std::move(handlers));
    taken->CloseInput();
    if (taken->Running()) {
        ending.graceTimer = std::make_unique<QTimer>();
        ending.graceTimer->setSingleShot(true);
        QObject::connect(ending.graceTimer.get(), &QTimer::timeout, ending.graceTimer.get(),
                         [taken] { taken->Kill(); });
        ending.graceTimer->start(graceMs_);
    } else {
        Forget(taken);
    }
    ending_.push_back(std::move(ending));
}

void ProcessReaper::Forget(const ChildProcess* process) {
    QTimer::singleShot(0, &context_, [this, process] {
        const auto gone = std::find_if(ending_.begin(), ending_.end(), [process](const Ending& e) {
            return e.process.get() == process;
        });
        if (gone != ending_.end()) {
            ending_.erase(gone);
        }
    });
}

}  // namespace zeltrin::platform
