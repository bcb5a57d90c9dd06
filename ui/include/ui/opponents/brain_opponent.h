#pragma once

#include <QObject>
#include <QProcess>
#include <QString>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "computer/searcher.h"
#include "gomocup/manager_session.h"
#include "ui/opponents/opponent.h"
#include "ui/words/brain_messages.h"

namespace zeltrin {

// Another program's engine as the opponent: a tournament engine that speaks the Gomocup brain
// protocol, run in a process of its own, with the game as its manager (ManagerSession is the
// conversation; this moves its bytes and keeps its time).
//
// The engine is started by the first question, or by Prepare(), with START for the question's
// board size and ABOUT for its name. A new game on the same board is RESTART, a game on
// another board a new process; an engine that does not know RESTART gets a new process too.
// Each question is TURN with the opponent's last move where the engine knows the board, and a
// whole BOARD otherwise (after a take back, an opened game, or when it plays both sides).
//
// Whatever the engine does, the game goes on. An engine that does not start, refuses the board
// size, ends, takes longer than the turn's time, refuses to move, plays onto a stone or off the
// board, or writes what the protocol does not know has failed: the process is let go, nothing
// more is asked of it, and the failure is reported from the event loop, never within a call of
// this class. The report must not destroy this object (the caller defers that). Its standard
// error goes nowhere, and every process it started is ended and reaped, at the latest when
// this object goes: END first, then a kill for one that does not end by itself.
class BrainOpponent final : public Opponent {
  public:
    using FailureReport = std::function<void(const BrainFailure&)>;
    // The engine's name changed (its ABOUT reply came).
    using NameReport = std::function<void()>;

    // An engine has this long to end after END before it is killed.
    static constexpr int kEndGraceMs = 300;
    // What the pipes and the system may add to the engine's own time for a reply.
    static constexpr int kPipeAllowanceMs = 250;

    // `turnTimeMs` is the engine's time for each reply, START included.
    BrainOpponent(std::filesystem::path program, int turnTimeMs, FailureReport failed,
                  NameReport named = {});
    ~BrainOpponent() override;
    BrainOpponent(const BrainOpponent&) = delete;
    BrainOpponent& operator=(const BrainOpponent&) = delete;

    // Starts the engine for a game on the board size now, if it has not been started; so the
    // player learns its name, or that it fails, before the first move.
    void Prepare(int boardSize);
    // A new game began on a board of that size: the next question is about it.
    void NewGame(int boardSize);

    void Ask(const Position& position, Answer answer) override;
    void Stop() override;
    bool Thinking() const override { return answer_ != nullptr; }

    // The engine's name as the player reads it: "Pela 1.2", or the program's file name until
    // the engine has said its own.
    QString Name() const;
    const std::filesystem::path& Program() const { return program_; }
    bool Failed() const { return failed_; }
    // Whether a process of the engine is running or starting.
    bool Running() const;

  private:
    // A new process for a game on the board size: START and ABOUT, the old process let go.
    void Launch(int boardSize);
    void Send(const std::vector<std::string>& lines);
    void ReadOutput();
    void HandleReplies();
    void Handle(const BrainReply& reply);
    void ProcessEnded(int exitCode, QProcess::ExitStatus status);
    void StartFailed(QProcess::ProcessError error);
    void TimeRanOut();
    // Runs the reply timer while an answer is owed: afresh when `fresh` (a question, a reply
    // handed out), else only if it is not running.
    void KeepTime(bool fresh);
    void Fail(BrainFailure failure);
    // END, and the process kept until it has ended (killed after kEndGraceMs).
    void LetGo();
    BrainFailure::StartProblem WhyNotStarted() const;

    std::filesystem::path program_;
    MatchInfo info_;
    FailureReport failureReport_;
    NameReport nameReport_;
    BrainIdentity identity_;  // from the ABOUT reply, kept over new processes
    // The connections' context: gone with this object, so no signal of a process let go
    // reaches it.
    QObject receiver_;
    std::unique_ptr<QProcess> process_;
    std::unique_ptr<ManagerSession> session_;
    // Processes sent END and not yet ended.
    std::vector<std::unique_ptr<QProcess>> ending_;
    QTimer replyTimer_;
    Answer answer_;
    std::optional<Position> question_;  // the last question, asked again after a new process
    // START was refused: the failure, told once the engine has said its name.
    std::optional<BrainFailure> refusedStart_;
    bool failed_ = false;
};

}  // namespace zeltrin
