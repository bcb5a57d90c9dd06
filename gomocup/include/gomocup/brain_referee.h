#pragma once

#include <optional>

#include "engine/game_types.h"
#include "gomocup/brain_failure.h"
#include "gomocup/manager_session.h"

namespace zeltrin {

// What the game does about one thing its brain did.
struct BrainVerdict {
    // The brain's move, for the move request it answered.
    std::optional<BoardCell> move;
    // The brain has said its name: the session's Identity() holds it.
    bool named = false;
    // The brain refused RESTART: the new game needs a new process.
    bool newProcess = false;
    // The brain has failed: nothing more is asked of it, and the game goes on without it.
    std::optional<BrainFailure> failure;

    friend bool operator==(const BrainVerdict&, const BrainVerdict&) = default;
};

// Judges what one brain process does, for the manager that moves its bytes and keeps its time:
// each reply the session hands out, the process ending by itself or failing to start, and its
// time running out.
//
// Whatever the brain does, the game goes on: a reply that refuses a move, a move onto a stone
// or off the board, junk or a reply when none was awaited is a failure, and so is a refused
// START (the board size). RESTART refused is no failure: the brain knows only START, and a new
// process does the new game. MESSAGE and DEBUG lines, an OK, and the answer to a request given
// up change nothing.
//
// A refused START is told once the brain has answered the ABOUT that the manager asks after
// START (whatever START's answer), so that the player reads the brain's own name; and whatever
// else goes wrong before, the refusal is what is told.
class BrainReferee {
  public:
    // One reply, with the session as it stands after handing it out.
    BrainVerdict Judge(const BrainReply& reply, const ManagerSession& session);

    // The process ended by itself, by a crash when `crashed`.
    BrainFailure ProcessEnded(bool crashed) const;
    // The program did not start.
    BrainFailure NotStarted(BrainFailure::StartProblem problem) const;
    // The time for the reply awaited ran out; `moveWanted` says whether the game still waits
    // for the move awaited. Nothing for a move nobody waits for any more: that costs the brain
    // only its process, as a new one serves the next question at once.
    std::optional<BrainFailure> OutOfTime(const ManagerSession& session, bool moveWanted) const;

    // A new process of the brain: what the one before did is forgotten.
    void NewProcess() {
        refusedStart_.reset();
        movesPlayed_ = 0;
    }

  private:
    // The failure as told: a refused START waiting for the brain's name comes first.
    BrainFailure Told(BrainFailure failure) const;

    std::optional<BrainFailure> refusedStart_;
    int movesPlayed_ = 0;  // by this process
};

}  // namespace zeltrin
