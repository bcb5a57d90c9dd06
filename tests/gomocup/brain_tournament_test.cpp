// pbrain-zeltrin at every strength against itself, as a tournament manager would run it: each
// level against the others, both colours, on 15 x 15, through the manager's side of the
// protocol over pipes, untimed (the level's own budget) and with a time for each move (the
// budget set from it). Every move must come, be legal, and every game must end with a five or
// a full board.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "computer/computer_level.h"
#include "engine/game_engine.h"
#include "gomocup/manager_session.h"
#include "test_support/brain_process.h"

namespace zeltrin {
namespace {

using test_support::BrainProcess;
using test_support::Exchange;
using test_support::KindOf;

constexpr int kSize = 15;
constexpr int kTopLevel = kComputerLevelRange.max;
// An untimed move of the strongest level may take a while on a slow (or instrumented) build.
constexpr int kUntimedWaitMs = 60'000;

// A brain at a level: by its command line, or by INFO level, as a manager may set it.
struct Player {
    int level;
    bool byCommandLine;
};

std::unique_ptr<BrainProcess> StartBrain(const Player& player) {
    std::vector<std::string> arguments;
    if (player.byCommandLine) {
        arguments = {"--level", std::to_string(player.level)};
    }
    auto brain = std::make_unique<BrainProcess>(PBRAIN_ZELTRIN_PATH, arguments);
    if (!player.byCommandLine) {
        brain->Send(WireText({"INFO level " + std::to_string(player.level)}));
    }
    return brain;
}

// The lines to send, without the time for a move when the game is untimed.
std::vector<std::string> Untimed(std::vector<std::string> lines, bool timed) {
    if (!timed) {
        std::erase_if(
            lines, [](const std::string& line) { return line.starts_with("INFO timeout_turn"); });
    }
    return lines;
}

// Plays one game, untimed or with `turnTimeMs` for each move; the result, or kOpen after a
// failure.
GameResult PlayGame(const Player& crosses, const Player& circles,
                    std::optional<int> turnTimeMs = std::nullopt) {
    const std::array<Player, 2> players{crosses, circles};
    std::array<std::unique_ptr<BrainProcess>, 2> brains;
    MatchInfo info;
    info.turnTimeMs = turnTimeMs.value_or(info.turnTimeMs);
    std::array<ManagerSession, 2> sessions{ManagerSession(info), ManagerSession(info)};
    // A manager waits for a move as long as its time, and a little more for the pipes.
    const int waitMs = turnTimeMs ? *turnTimeMs + 3000 : kUntimedWaitMs;
    for (std::size_t i = 0; i < 2; ++i) {
        brains[i] = StartBrain(players[i]);
        const auto ready = Exchange(*brains[i], sessions[i], sessions[i].Start(kSize));
        EXPECT_EQ(KindOf(ready), BrainReply::Kind::kOk);
        if (KindOf(ready) != BrainReply::Kind::kOk) {
            return GameResult::kOpen;
        }
    }
    SilentListener silent;
    GameEngine referee(silent);
    referee.ResetTables(kSize, {FiveRule::kFiveOrMore, false});
    while (!referee.GameOver()) {
        const std::size_t i = referee.SideToMove() == kCross ? 0 : 1;
        const std::optional<BrainReply> reply =
            Exchange(*brains[i], sessions[i],
                     Untimed(sessions[i].AskMove(referee.Moves()), turnTimeMs.has_value()), waitMs);
        EXPECT_EQ(KindOf(reply), BrainReply::Kind::kMove)
            << "level " << players[i].level << " at move " << referee.Moves().size() + 1
            << (reply ? ": " + reply->text : ": no answer");
        if (KindOf(reply) != BrainReply::Kind::kMove) {
            return GameResult::kOpen;
        }
        EXPECT_TRUE(referee.Tahni(reply->cell.column, reply->cell.row));
    }
    const bool fiveOrFull = referee.Result() != GameResult::kDrawn || referee.BoardFull();
    EXPECT_TRUE(fiveOrFull) << "a game ends at a five or on a full board";
    for (std::size_t i = 0; i < 2; ++i) {
        brains[i]->Send(WireText(sessions[i].End()));
        const int status = brains[i]->Wait();
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    return referee.Result();
}

// Plays a against b, each with either colour.
void PlayBothColours(int a, int b, std::optional<int> turnTimeMs) {
    for (const bool aHasCrosses : {true, false}) {
        const Player playerA{a, true};
        const Player playerB{b, false};
        SCOPED_TRACE(::testing::Message()
                     << "level " << (aHasCrosses ? a : b) << " with the crosses against level "
                     << (aHasCrosses ? b : a)
                     << (turnTimeMs ? ", " + std::to_string(*turnTimeMs) + " ms a move" : ""));
        const GameResult result = aHasCrosses ? PlayGame(playerA, playerB, turnTimeMs)
                                              : PlayGame(playerB, playerA, turnTimeMs);
        ASSERT_NE(result, GameResult::kOpen);
        const char* names[] = {"open", "the crosses win", "the circles win", "a draw"};
        std::printf("level %d (X) against level %d (0)%s: %s\n", aHasCrosses ? a : b,
                    aHasCrosses ? b : a, turnTimeMs ? " timed" : "",
                    names[static_cast<int>(result)]);
    }
}

// Untimed, each level against each weaker one; the strongest, whose moves take longest, only
// against the one below it.
TEST(BrainTournament, EveryLevelPlaysTheOthersToTheEndWithBothColours) {
    for (int a = 0; a < kTopLevel; ++a) {
        for (int b = a + 1; b < kTopLevel; ++b) {
            PlayBothColours(a, b, std::nullopt);
        }
    }
    PlayBothColours(kTopLevel - 1, kTopLevel, std::nullopt);
}

// With a short time for each move: every level against the one above it, each answering in
// time with the budget its time allows.
TEST(BrainTournament, EveryLevelPlaysInTimeUnderAManagersClock) {
    constexpr int kTurnTimeMs = 300;
    for (int a = 0; a < kTopLevel; ++a) {
        PlayBothColours(a, a + 1, kTurnTimeMs);
    }
}

}  // namespace
}  // namespace zeltrin
