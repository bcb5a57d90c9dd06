#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/game_engine.h"
#include "gomocup/brain_identity.h"

namespace zeltrin {

// What another program's engine did that ends its part in the game: the game then goes on with
// the designed computer.
struct BrainFailure {
    enum class Kind : std::uint8_t {
        kNotStarted,     // the program could not be started: `startProblem` says why
        kBoardRefused,   // it refused START for the board size, `boardSize`
        kEnded,          // its process ended by itself: by a crash when `crashed`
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
    std::string said;  // printable already (the session's excerpt of what the engine wrote)
    bool crashed = false;
};

// The box telling the player what the engine did, in Czech (UTF-8), with its name: "Program
// „Pela 1.2“ zahrál na obsazené pole K10. Dál hraje Základní." No error numbers.
std::string BrainFailureMessage(std::string_view engineName, const BrainFailure& failure);

// How the game names an engine: as its ABOUT reply gives it, the name and the version ("Pela
// 1.2"); the program's file name until it has answered, or when it gave no name.
std::string BrainDisplayName(const BrainIdentity& identity, std::string_view fileName);

}  // namespace zeltrin
