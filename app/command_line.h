#pragma once

#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>

namespace zeltrin {

// What the command line asks of the program. It is read before anything of Qt is made, so that
// --help and --version answer also where there is no screen, as desktop programs do.
struct CommandLine {
    enum class Action {
        kPlay,         // start the game
        kShowHelp,     // the usage on standard output, then end
        kShowVersion,  // the version on standard output, then end
        kReview,       // review the game file without a screen, then end
        kRefuse,       // the problem and the usage line on standard error, then end
    };

    Action action = Action::kPlay;
    // For kRefuse: what was wrong, as a sentence for the player.
    std::string problem;
    // For kPlay: a saved game to open at the start, if one is named; for kReview the game to
    // review (--review HRA.sgf).
    std::optional<std::string> gameFile;
    // For kPlay: another program to play against (--brain PATH), if one is named.
    std::optional<std::string> brainProgram;
    // For kReview: where to save the game with the review's marks (--out ROZBOR.sgf), if named.
    std::optional<std::string> annotatedFile = {};
};

// Reads the arguments after the program's name: -h or --help, -v or --version, --brain and the
// brain's path after it (whatever it looks like), a saved game's file to open, --review and
// the game's file after it, --out and the file after it (with --review only), and "--", after
// which nothing counts as an option (a file named "-x" follows it). Help wins over the version,
// the version over the review; the first unknown option, an option without its path or given
// twice, a second file, or a review with a file to open or an engine, refuses the whole line.
CommandLine ReadCommandLine(std::span<const std::string_view> arguments);
CommandLine ReadCommandLine(int argc, const char* const argv[]);

// Answers a command line that asks for no game: writes the help or the version to `out`, or the
// refusal to `errors`, and returns the program's exit status (0, or 1 when the answer could
// not be written; 2 for a refused command line). Nothing for kPlay (the game is to start) and
// kReview (the review runs, headless_review.h).
std::optional<int> AnswerWithoutPlaying(const CommandLine& commandLine, std::ostream& out,
                                        std::ostream& errors);

}  // namespace zeltrin
