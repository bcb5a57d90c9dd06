#pragma once

#include <cstdint>
#include <string>

#include "engine/game_types.h"

namespace zeltrin {

// What another program's brain did that ends its part in the game: the game then goes on with
// the designed computer.
struct BrainFailure {
    enum class Kind : std::uint8_t {
        kNotStarted,     // the program could not be started: `startProblem` says why
        kBoardRefused,   // it refused START for the board size, `boardSize`
        kEnded,          // its process ended by itself: by a crash when `crashed`, before it
                         // had played any move when `beforeAnyMove`
        kTooSlow,        // no answer within the turn's time, `timeLimitMs`
        kMoveRefused,    // ERROR or UNKNOWN where its move was due; `said` is the line
        kMoveOntoStone,  // its move went onto the stone at `cell`
        kMoveOffBoard,   // its move lay off the board; `said` is the line
        kJunk,           // a line no reply of the protocol, or none awaited; `said` is its start
    };
    enum class StartProblem : std::uint8_t { kMissing, kFolder, kNotExecutable, kOther };

    Kind kind = Kind::kJunk;
    StartProblem startProblem = StartProblem::kOther;
    int boardSize = 0;
    int timeLimitMs = 0;
    BoardCell cell{};
    std::string said;  // printable already (the session's excerpt of what the brain wrote)
    bool crashed = false;
    bool beforeAnyMove = false;

    friend bool operator==(const BrainFailure&, const BrainFailure&) = default;
};

}  // namespace zeltrin
