#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "computer/position.h"
#include "gomocup/brain_failure.h"
#include "gomocup/brain_referee.h"
#include "gomocup/manager_session.h"
#include "platform/child_process.h"
#include "ui/opponents/opponent.h"
#include "ui/words/brain_messages.h"

namespace zeltrin {

// Another program's brain as the opponent: a tournament brain that speaks the Gomocup protocol,
// run in a process of its own, with the game as its manager (ManagerSession is the
// conversation and BrainReferee judges it; this moves its bytes and keeps its time).
//
// The brain is started by the first question, or by Prepare(), with START for the question's
// board size, then ABOUT for its name. A new game on the same board is RESTART, a game on
// another board a new process; a brain that does not know RESTART gets a new process too.
// Each question is TURN with the opponent's last move where the brain knows the board, and a
// whole BOARD otherwise (after a take back, an opened game, or when it plays both sides).
//
// A brain that thinks reads nothing until it answers, so nothing is written to a brain that
// owes an answer: a question, or the RESTART of a new game, waits for the answer owed, which is
// then dropped if nobody wants it any more. The brain is told its turn time (INFO timeout_turn)
// and has, as in a tournament, kToleranceMs more, counted from the moment its command went
// into the pipe. A brain that is late with a move nobody waits for any more loses only its
// process: a new one takes the next question at once.
//
// Whatever the brain does, the game goes on. A brain that does not start, refuses the board
// size, ends, takes longer than its time, refuses to move, plays onto a stone or off the
// board, or writes what the protocol does not know has failed: the process is let go, nothing
// more is asked of it, and the failure is reported from the event loop, never within a call of
// this class. The report must not destroy this object (the caller defers that). Every process
// it started is ended and reaped, with whatever it started in turn, at the latest when this
// object goes: END first, then a kill for one that does not end by itself.
class BrainOpponent final : public Opponent {
  public:
    using FailureReport = std::function<void(const BrainFailure&)>;
    // The brain's name changed (its ABOUT reply came).
    using NameReport = std::function<void()>;

    // A brain has this long to end after END before it is killed.
    static constexpr int kEndGraceMs = 300;
    // How much longer than its turn time a brain may take for a reply, START included, before
    // it has failed: a tournament manager's margin for a brain that uses its whole time and
    // for the pipes and a busy machine.
    static constexpr int kToleranceMs = 3000;

    // `turnTimeMs` is the brain's time for each reply, START included.
    BrainOpponent(std::filesystem::path program, int turnTimeMs, FailureReport failed,
                  NameReport named = {});
    ~BrainOpponent() override;
    BrainOpponent(const BrainOpponent&) = delete;
    BrainOpponent& operator=(const BrainOpponent&) = delete;

    // Starts the brain for a game on the board size now, if it has not been started; so the
    // player learns its name, or that it fails, before the first move.
    void Prepare(int boardSize);
    // A new game began on a board of that size: the next question is about it.
    void NewGame(int boardSize);
    // The brain's time for each reply from its next move on; it is told before that move.
    void SetTurnTime(int turnTimeMs);

    void Ask(const Position& position, Answer answer) override;
    void Stop() override;
    bool Thinking() const override { return answer_ != nullptr; }

    // The brain's name as the player reads it: "Pela 1.2", or the program's file name until
    // the brain has said its own.
    QString Name() const;
    // The name short enough for a window's title: "Pela" for "Pela 2024 [AVX2] 1.2".
    QString ShortName() const;
    // All the brain said of itself (empty until it has answered ABOUT).
    const BrainIdentity& Identity() const { return identity_; }
    const std::filesystem::path& Program() const { return program_; }
    int TurnTimeMs() const { return info_.turnTimeMs; }
    bool Failed() const { return failed_; }
    // Whether a process of the brain is running or starting.
    bool Running() const;

  private:
    // A new process for a game on the board size: START, the old process let go.
    void Launch(int boardSize);
    // Writes what waits for the brain, if it owes no answer: ABOUT after START, a new game's
    // RESTART, the question.
    void SendWaiting();
    void Send(const std::vector<std::string>& lines);
    void Receive(std::string_view bytes);
    void HandleReplies();
    void Follow(const BrainVerdict& verdict);
    void ProcessEnded(bool crashed);
    void TimeRanOut();
    // The reply owed has its time from now.
    void StartClock();
    void Fail(BrainFailure failure);
    // END, and the process handed to the reaper, which ends it.
    void LetGo();

    std::filesystem::path program_;
    MatchInfo info_;
    FailureReport failureReport_;
    NameReport nameReport_;
    BrainIdentity identity_;  // from the ABOUT reply, kept over new processes
    // The context of the calls this object posts to itself: gone with it, so none comes after.
    QObject receiver_;
    // Processes let go of, until they have ended; declared before the process, so that it is
    // still there when the process is handed to it as this object goes.
    platform::ProcessReaper reaper_{kEndGraceMs};
    std::unique_ptr<platform::ChildProcess> process_;
    std::unique_ptr<ManagerSession> session_;
    BrainReferee referee_;
    QTimer replyTimer_;
    Answer answer_;
    std::optional<Position> question_;  // the last question, asked again after a new process
    // What waits until the brain owes no answer.
    bool aboutWaiting_ = false;
    bool restartWaiting_ = false;
    // The move owed is the answer to question_.
    bool questionSent_ = false;
    // A move has been asked since the last START or RESTART: a new game needs RESTART.
    bool gameBegun_ = false;
    bool failed_ = false;
};

}  // namespace zeltrin
