// pbrain-zeltrin at every strength against itself, as a tournament manager would run it: each
// level against each other, both colours, on 15 x 15, through the manager's side of the
// protocol over pipes. Every move must come, be legal, and every game must end with a five or
// a full board.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "engine/game_engine.h"
#include "gomocup/manager_session.h"
#include "test_support/brain_process.h"

namespace zeltrin {
namespace {

using test_support::BrainProcess;
using test_support::Exchange;
using test_support::KindOf;

constexpr int kSize = 15;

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

// Plays one game; the result, or kOpen after a failure.
GameResult PlayGame(const Player& crosses, const Player& circles) {
    const std::array<Player, 2> players{crosses, circles};
    std::array<std::unique_ptr<BrainProcess>, 2> brains;
    std::array<ManagerSession, 2> sessions;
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
            Exchange(*brains[i], sessions[i], sessions[i].AskMove(referee.Moves()));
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

TEST(BrainTournament, EveryLevelPlaysEveryOtherToTheEndWithBothColours) {
    for (int a = 0; a <= 3; ++a) {
        for (int b = a + 1; b <= 3; ++b) {
            for (const bool aHasCrosses : {true, false}) {
                const Player playerA{a, true};
                const Player playerB{b, false};
                SCOPED_TRACE(::testing::Message()
                             << "level " << (aHasCrosses ? a : b)
                             << " with the crosses against level " << (aHasCrosses ? b : a));
                const GameResult result =
                    aHasCrosses ? PlayGame(playerA, playerB) : PlayGame(playerB, playerA);
                ASSERT_NE(result, GameResult::kOpen);
                const char* names[] = {"open", "the crosses win", "the circles win", "a draw"};
                std::printf("level %d (X) against level %d (0): %s\n", aHasCrosses ? a : b,
                            aHasCrosses ? b : a, names[static_cast<int>(result)]);
            }
        }
    }
}

}  // namespace
}  // namespace zeltrin
