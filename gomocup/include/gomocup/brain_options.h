#pragma once

#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>

#include "computer/computer_level.h"

namespace zeltrin {

// What pbrain-zeltrin's command line asks for. A manager starts the brain without arguments;
// a person or a script may pick its strength.
struct BrainOptions {
    enum class Action {
        kPlay,      // speak the protocol
        kShowHelp,  // the usage on standard output, then end
        kRefuse,    // the problem and the usage on standard error, then end
    };

    Action action = Action::kPlay;
    int level = 0;
    // For kRefuse: what was wrong.
    std::string problem;
};

// Reads the arguments after the program's name: "--level N" or "--level=N" (N in 0..4), -h or
// --help. Anything else, or a level that is no whole number in range, refuses the whole line.
BrainOptions ReadBrainOptions(std::span<const std::string_view> arguments);
BrainOptions ReadBrainOptions(int argc, const char* const argv[]);

// Answers options that ask for no game: the help to `out`, or the refusal to `errors`, and
// returns the exit status (0; 2 for a refused command line). Nothing for kPlay.
std::optional<int> AnswerBrainOptions(const BrainOptions& options, std::ostream& out,
                                      std::ostream& errors);

}  // namespace zeltrin
