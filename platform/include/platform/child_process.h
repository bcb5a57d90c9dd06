#pragma once

#include <QDeadlineTimer>
#include <QObject>
#include <QTimer>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

class QProcess;

namespace zeltrin::platform {

// Why a program could not be started.
enum class StartProblem : std::uint8_t { kMissing, kFolder, kNotExecutable, kOther };

// A program run as a child process, spoken to through its standard input and output; its
// standard error goes nowhere. It is started with no arguments and no shell, so nothing in its
// path is interpreted. Where the system has process groups it runs in one of its own, and
// whatever it started that still runs there when it ends, or is killed, is killed with it.
//
// What the process does comes to the handlers from the event loop, never within a call of this
// class. A handler may replace the handlers or hand the process to a ProcessReaper, but must not
// destroy it: the reaper does that once it is safe.
class ChildProcess {
  public:
    struct Handlers {
        // Bytes it wrote on its standard output, as they come.
        std::function<void(std::string_view bytes)> output;
        // Everything written so far has gone into its input (the clock of an answer starts).
        std::function<void()> written;
        // It ended by itself, by a crash when `crashed`; what it wrote before has been handed
        // out.
        std::function<void(bool crashed)> ended;
        // It could not be started.
        std::function<void(StartProblem problem)> notStarted;
    };

    // Starts `program` in the folder `folder`.
    ChildProcess(const std::filesystem::path& program, const std::filesystem::path& folder,
                 Handlers handlers);
    // Kills it if it still runs, and reaps it.
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    void SetHandlers(Handlers handlers) { handlers_ = std::move(handlers); }

    // Written as soon as the process takes it, even while it is still starting.
    void Write(std::string_view bytes);
    // Its input reaches its end: a program reading it until then ends by itself.
    void CloseInput();
    // Started or starting, and not ended.
    bool Running() const;
    // Ends it and its group at once; its end still comes to the `ended` handler.
    void Kill();
    // Waits up to `ms` for it to end; whether it has.
    bool WaitForEnd(int ms);

  private:
    void ReadOutput();
    void Finished(bool crashed);
    void KillGroup();

    std::filesystem::path program_;
    // The process group: the process id of the program, once it has started.
    qint64 group_ = 0;
    Handlers handlers_;
    std::unique_ptr<QProcess> process_;
};

// Child processes let go of, kept until they have ended. Each is told to end by the end of its
// input, has `graceMs` to end by itself, and is then killed; every one is reaped. Whatever still
// runs when the reaper goes gets what is left of its grace, then is killed and reaped before the
// reaper is gone, so that no process outlives its owner.
class ProcessReaper {
  public:
    explicit ProcessReaper(int graceMs);
    ~ProcessReaper();
    ProcessReaper(const ProcessReaper&) = delete;
    ProcessReaper& operator=(const ProcessReaper&) = delete;

    // Takes the process to end it: none of its handlers is called any more. Safe within one of
    // them.
    void Take(std::unique_ptr<ChildProcess> process);
    // The processes taken that are not yet gone.
    std::size_t Count() const { return ending_.size(); }

  private:
    struct Ending {
        std::unique_ptr<ChildProcess> process;
        QDeadlineTimer graceEnds;
        std::unique_ptr<QTimer> graceTimer;
    };

    // Deletes the process from the event loop, outside any of its signals.
    void Forget(const ChildProcess* process);

    int graceMs_;
    std::vector<Ending> ending_;
    // The context of the reaper's own calls: gone with it, so none comes after.
    QObject context_;
};

}  // namespace zeltrin::platform
