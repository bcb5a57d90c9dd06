#include "command_line.h"

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace zeltrin {
namespace {

using Action = CommandLine::Action;

TEST(ReadCommandLine, TellsWhatTheArgumentsAskFor) {
    const struct {
        std::vector<std::string_view> arguments;
        Action action;
        std::string problem;
        std::optional<std::string> gameFile;
        std::optional<std::string> brainProgram = {};
        std::optional<std::string> annotatedFile = {};
    } cases[] = {
        {{}, Action::kPlay, "", {}},
        {{"--"}, Action::kPlay, "", {}},
        {{"--help"}, Action::kShowHelp, "", {}},
        {{"-h"}, Action::kShowHelp, "", {}},
        {{"--version"}, Action::kShowVersion, "", {}},
        {{"-v"}, Action::kShowVersion, "", {}},
        {{"--version", "--help"}, Action::kShowHelp, "", {}},
        {{"--help", "--help"}, Action::kShowHelp, "", {}},
        {{"--bogus"}, Action::kRefuse, "neznámá volba „--bogus“", {}},
        {{"--help", "-x"}, Action::kRefuse, "neznámá volba „-x“", {}},
        {{"--help=1"}, Action::kRefuse, "neznámá volba „--help=1“", {}},
        {{"-help"}, Action::kRefuse, "neznámá volba „-help“", {}},
        // Qt's own options are not the game's: Qt never sees the command line.
        {{"-platform", "offscreen"}, Action::kRefuse, "neznámá volba „-platform“", {}},
        // A word that is no option names a saved game to open; one at most.
        {{"hra.sgf"}, Action::kPlay, "", "hra.sgf"},
        {{"-"}, Action::kPlay, "", "-"},
        {{"--", "--help"}, Action::kPlay, "", "--help"},
        {{"hra.sgf", "--help"}, Action::kShowHelp, "", {}},
        {{"hra.sgf", "jina.sgf"}, Action::kRefuse, "nečekaný argument „jina.sgf“", {}},
        {{""}, Action::kRefuse, "nečekaný argument „“", {}},
        // --brain takes the next word as the engine's path, whatever it looks like.
        {{"--brain", "/opt/pbrain-x"}, Action::kPlay, "", {}, "/opt/pbrain-x"},
        {{"--brain", "-x", "hra.sgf"}, Action::kPlay, "", "hra.sgf", "-x"},
        {{"hra.sgf", "--brain", "hra.sgf"}, Action::kPlay, "", "hra.sgf", "hra.sgf"},
        {{"--brain"}, Action::kRefuse, "volba „--brain“ chce cestu k programu", {}},
        {{"--brain", ""}, Action::kRefuse, "volba „--brain“ chce cestu k programu", {}},
        {{"--brain", "a", "--brain", "b"},
         Action::kRefuse,
         "volba „--brain“ smí být jen jednou",
         {}},
        // --review and --out take the next word as their file, whatever it looks like.
        {{"--review", "hra.sgf"}, Action::kReview, "", "hra.sgf"},
        {{"--review", "hra.sgf", "--out", "rozbor.sgf"},
         Action::kReview,
         "",
         "hra.sgf",
         {},
         "rozbor.sgf"},
        {{"--out", "-x", "--review", "--out"}, Action::kReview, "", "--out", {}, "-x"},
        {{"--review", "hra.sgf", "--help"}, Action::kShowHelp, "", {}},
        {{"--review", "hra.sgf", "--version"}, Action::kShowVersion, "", {}},
        {{"--review"}, Action::kRefuse, "volba „--review“ chce jméno souboru", {}},
        {{"--review", "a.sgf", "--out", ""},
         Action::kRefuse,
         "volba „--out“ chce jméno souboru",
         {}},
        {{"--review", "a.sgf", "--review", "b.sgf"},
         Action::kRefuse,
         "volba „--review“ smí být jen jednou",
         {}},
        {{"--out", "rozbor.sgf"}, Action::kRefuse, "volba „--out“ patří k volbě „--review“", {}},
        {{"--out", "rozbor.sgf", "hra.sgf"},
         Action::kRefuse,
         "volba „--out“ patří k volbě „--review“",
         {}},
        {{"--review", "a.sgf", "b.sgf"},
         Action::kRefuse,
         "nečekaný argument „b.sgf“ k volbě „--review“",
         {}},
        {{"--review", "a.sgf", "--brain", "p"},
         Action::kRefuse,
         "volby „--review“ a „--brain“ nejdou spolu",
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.arguments));
        const CommandLine commandLine = ReadCommandLine(c.arguments);
        EXPECT_EQ(commandLine.action, c.action);
        EXPECT_EQ(commandLine.problem, c.problem);
        EXPECT_EQ(commandLine.gameFile, c.gameFile);
        EXPECT_EQ(commandLine.brainProgram, c.brainProgram);
        EXPECT_EQ(commandLine.annotatedFile, c.annotatedFile);
    }
}

TEST(ReadCommandLine, SkipsTheProgramsName) {
    const char* const argv[] = {"--help", "--version", nullptr};
    EXPECT_EQ(ReadCommandLine(2, argv).action, Action::kShowVersion);
    EXPECT_EQ(ReadCommandLine(1, argv).action, Action::kPlay);
    EXPECT_EQ(ReadCommandLine(0, argv).action, Action::kPlay);
}

CommandLine Asking(Action action, std::string problem = {}) {
    CommandLine commandLine;
    commandLine.action = action;
    commandLine.problem = std::move(problem);
    return commandLine;
}

struct Answer {
    std::optional<int> status;
    std::string out;
    std::string errors;
};

Answer AnswerFor(const CommandLine& commandLine) {
    std::ostringstream out;
    std::ostringstream errors;
    const std::optional<int> status = AnswerWithoutPlaying(commandLine, out, errors);
    return {status, out.str(), errors.str()};
}

TEST(AnswerWithoutPlaying, HelpAndVersionGoToStandardOutputAndRefusalsToErrors) {
    for (const Action action : {Action::kPlay, Action::kReview}) {
        const Answer play = AnswerFor(Asking(action));
        EXPECT_EQ(play.status, std::nullopt);
        EXPECT_EQ(play.out + play.errors, "");
    }

    const Answer help = AnswerFor(Asking(Action::kShowHelp));
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(
        help.out.starts_with("Použití: Vazuzive [--help] [--version] [--brain PROGRAM] [HRA.sgf]\n"
                             "        Vazuzive --review HRA.sgf [--out ROZBOR.sgf]\n"))
        << help.out;
    EXPECT_NE(help.out.find("--version"), std::string::npos);
    EXPECT_NE(help.out.find("--out ROZBOR.sgf k --review"), std::string::npos);
    EXPECT_EQ(help.errors, "");

    const Answer version = AnswerFor(Asking(Action::kShowVersion));
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "Vazuzive (Zeltrin) " ZELTRIN_PROJECT_VERSION "\n");
    EXPECT_EQ(version.errors, "");

    const Answer refused = AnswerFor(Asking(Action::kRefuse, "neznámá volba „-x“"));
    EXPECT_EQ(refused.status, 2);
    EXPECT_EQ(refused.out, "");
    EXPECT_EQ(refused.errors,
              "Vazuzive: neznámá volba „-x“\nPoužití: Vazuzive [--help] [--version] [--brain "
              "PROGRAM] [HRA.sgf]\n"
              "        Vazuzive --review HRA.sgf [--out ROZBOR.sgf]\n"
              "Více ukáže „Vazuzive --help“.\n");
}

TEST(AnswerWithoutPlaying, OutputThatCannotBeWrittenFails) {
    std::ostringstream broken;
    broken.setstate(std::ios::badbit);
    std::ostringstream errors;
    EXPECT_EQ(AnswerWithoutPlaying(Asking(Action::kShowHelp), broken, errors), 1);
    EXPECT_EQ(AnswerWithoutPlaying(Asking(Action::kShowVersion), broken, errors), 1);
}

}  // namespace
}  // namespace zeltrin
