/*
 * Runs the analysis on small fixed positions and checks the reports it tells: score, forced win,
 * candidates, depth and node count. Most tests go through ReportsOf, which runs a new Analysis to
 * its end on the calling thread and returns the reports in the order told. The last test drives an
 * AnalysisThread instead, whose callback shares a vector with the test under a mutex. Crosses move
 * first, so an even number of moves in a position leaves the cross to move.
 */
#include "computer/analysis.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "computer/analysis_thread.h"
#include "played_moves.h"

namespace zeltrin {
namespace {

// Reads the name as a game of one move; 26 gives a column to each letter, so the cell does not
// depend on a case's board size.
BoardCell At(std::string_view name) {
    return PlayedMoves(26, name).moves.front();
}

// Scores beyond this in either direction count as decided, which leaves a win room to score up to
// 999 below kWinScore.
constexpr int kWin = AnalysisReport::kWinScore - 1000;
constexpr std::string_view kMiddleGame = "h7 i9 h9 h8 g8 i7 i10 f7 j10 h10 i6 f9";

// Small enough for a test, deep enough for a few iterations.
constexpr AnalysisSettings kQuick{.candidates = 3, .maxDepth = 6, .maxNodes = 200'000};

// Also checks that the report returned by Run is the last one told. The checks are EXPECTs behind
// an emptiness test because a fatal ASSERT cannot be used in a function that returns a value.
std::vector<AnalysisReport> ReportsOf(const Position& position,
                                      const AnalysisSettings& settings = kQuick) {
    std::vector<AnalysisReport> reports;
    Analysis analysis;
    const AnalysisReport last = analysis.Run(
        position, settings, nullptr, [&](const AnalysisReport& r) { reports.push_back(r); });
    EXPECT_FALSE(reports.empty());
    if (!reports.empty()) {
        EXPECT_EQ(last.line, reports.back().line);
        EXPECT_TRUE(reports.back().finished);
    }
    return reports;
}

// Positions whose outcome is plain: the score, the forced win (whose and how long), and the
// first move.
TEST(Analysis, SaysWhoWinsAndHow) {
    struct Case {
        const char* name;
        Position position;
        int score;  // 1: a win for the side to move, -1 a loss, 0 neither
        Side winner;
        // Counted in single moves of both sides; 0 skips the check of the line.
        int length;  // of the forced win's line
        std::vector<std::string_view> firstMoves;
    };
    // In the four-three case, g8 makes d8-g8, closed by c8, so the circle must answer h8; the
    // column g8-g10 then becomes an open four, one end is blocked, and the fifth move wins: length
    // 5. In the lost case the circles hold a1, a3, a4, a5 and a7, so a2 and a6 each complete a
    // five; the cross can block just one, hence length 2.
    const Case cases[] = {
        {"a five to take", PlayedMoves(15, "h8 a1 i8 a3 j8 a5 k8 a7"), 1, kCross, 1, {"g8", "l8"}},
        {"a four and an open three in one stone",
         PlayedMoves(15, "d8 c8 e8 a1 f8 o1 g9 a15 g10 o15"),
         1,
         kCross,
         5,
         {"g8"}},
        {"an open four against",
         PlayedMoves(15, "h8 a1 i8 a3 j8 a5 b14 a7 o1 a4"),
         -1,
         kCircle,
         2,
         {}},
        {"nothing but the block of a four",
         PlayedMoves(15, "h8 g8 i8 o1 j8 o15 k8 a15 a1"),
         0,
         kNoSide,
         0,
         {"l8"}},
        {"a middle game", PlayedMoves(19, kMiddleGame), 0, kNoSide, 0, {}},
    };
    for (const Case& c : cases) {
        const std::vector<AnalysisReport> reports = ReportsOf(c.position);
        ASSERT_FALSE(reports.empty());
        const AnalysisReport& last = reports.back();
        EXPECT_EQ(last.sideToMove, c.position.moves.size() % 2 == 0 ? kCross : kCircle);
        EXPECT_EQ(last.score > kWin    ? 1
                  : last.score < -kWin ? -1
                                       : 0,
                  c.score)
            << c.name << ": " << last.score;
        EXPECT_EQ(last.forcedWin.winner, c.winner) << c.name;
        if (c.length > 0) {
            EXPECT_EQ(static_cast<int>(last.forcedWin.line.size()), c.length) << c.name;
            // Holds for a loss too: the line then starts with the loser's move, as the side to
            // move plays first.
            EXPECT_EQ(last.line, last.forcedWin.line) << c.name;
        }
        ASSERT_FALSE(last.candidates.empty()) << c.name;
        EXPECT_EQ(last.line.front(), last.candidates.front().move) << c.name;
        // An empty list accepts whatever move comes first.
        if (!c.firstMoves.empty()) {
            const bool expected = std::any_of(
                c.firstMoves.begin(), c.firstMoves.end(),
                [&](std::string_view m) { return At(m) == last.candidates.front().move; });
            EXPECT_TRUE(expected) << c.name;
        }
    }
}

// Deeper and deeper: every report is whole (distinct candidates on empty cells, best first,
// each with its line), the depth rises, the last one is finished, and a second run tells the
// same reports.
TEST(Analysis, TellsEachIterationWholeAndRepeatsItself) {
    const Position position = PlayedMoves(19, kMiddleGame);
    const std::vector<AnalysisReport> reports = ReportsOf(position);
    ASSERT_GE(reports.size(), 3u);
    // Below the lowest depth told, so that a first report of depth 0 passes.
    int depth = -1;
    for (const AnalysisReport& report : reports) {
        EXPECT_GE(report.depth, depth);
        depth = report.depth;
        if (report.depth == 0) {
            continue;  // the forced wins looked for, no search yet
        }
        ASSERT_EQ(report.candidates.size(), 3u);
        for (std::size_t i = 0; i < report.candidates.size(); ++i) {
            const CandidateMove& candidate = report.candidates[i];
            EXPECT_EQ(std::count(position.moves.begin(), position.moves.end(), candidate.move), 0);
            ASSERT_FALSE(candidate.line.empty());
            EXPECT_EQ(candidate.line.front(), candidate.move);
            if (i > 0) {
                EXPECT_NE(candidate.move, report.candidates[i - 1].move);
                EXPECT_LE(candidate.score, report.candidates[i - 1].score);
            }
            // Grows with the line, so a move onto a stone of the position or onto an earlier move
            // of the same line fails.
            std::vector<BoardCell> stones = position.moves;
            for (const BoardCell cell : candidate.line) {
                EXPECT_EQ(std::count(stones.begin(), stones.end(), cell), 0);
                stones.push_back(cell);
            }
        }
        EXPECT_EQ(report.score, report.candidates.front().score);
        EXPECT_EQ(report.line, report.candidates.front().line);
    }
    EXPECT_EQ(reports.back().depth, kQuick.maxDepth);

    // Equal node counts show that the second run did the same work, not just that it reached the
    // same answer.
    const std::vector<AnalysisReport> again = ReportsOf(position);
    ASSERT_EQ(again.size(), reports.size());
    for (std::size_t i = 0; i < reports.size(); ++i) {
        EXPECT_EQ(again[i].line, reports[i].line);
        EXPECT_EQ(again[i].score, reports[i].score);
        EXPECT_EQ(again[i].nodes, reports[i].nodes);
    }
}

// The circles' four-three on G8 stands while the crosses are to move: it is what they threaten.
TEST(Analysis, ToldWhatTheOpponentThreatens) {
    // The four-three case with the colours swapped: the cross, to move, can still take g8, so
    // there is a threat but no forced win.
    const AnalysisReport last =
        ReportsOf(PlayedMoves(15, "c8 d8 a1 e8 o1 f8 a15 g9 o15 g10")).back();
    EXPECT_EQ(last.threat.winner, kCircle);
    EXPECT_FALSE(last.forcedWin.Found());
}

// The crosses already have five, h8 to l8.
TEST(Analysis, AnswersAGameOverWithNoMove) {
    const std::vector<AnalysisReport> reports =
        ReportsOf(PlayedMoves(15, "h8 a1 i8 a3 j8 a5 k8 a7 l8"));
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_TRUE(reports.front().candidates.empty());
    EXPECT_TRUE(reports.front().finished);
}

// Stopped from another thread, the analysis ends at once and unfinished; the thread that runs
// it tells nothing more once stopped, and a new start is told by its own number.
TEST(Analysis, StopsAtOnceAndStartsAgainOnAnotherPosition) {
    // So many nodes that the run is still going when it is stopped.
    const AnalysisSettings endless{.maxNodes = 1'000'000'000};
    std::mutex mutex;
    std::condition_variable told;
    std::vector<AnalysisReport> reports;
    // The mutex, the condition and the vector are declared before the thread object, so they
    // outlive it and its callback.
    AnalysisThread thinker([&](const AnalysisReport& report) {
        const std::lock_guard lock(mutex);
        reports.push_back(report);
        told.notify_all();
    });
    const std::uint64_t first = thinker.Start(PlayedMoves(19, kMiddleGame), endless);
    {
        std::unique_lock lock(mutex);
        // Waiting for two reports makes sure the stop interrupts an analysis well under way.
        told.wait(lock, [&] { return reports.size() >= 2; });
    }
    EXPECT_TRUE(thinker.Running());
    // Called with the mutex free, since a report being told at that moment needs it to complete.
    thinker.Stop();
    EXPECT_FALSE(thinker.Running());
    std::size_t count = 0;
    {
        const std::lock_guard lock(mutex);
        count = reports.size();
        EXPECT_TRUE(std::all_of(reports.begin(), reports.end(), [&](const AnalysisReport& r) {
            return r.run == first && !r.finished;
        }));
    }
    // Gives a late report time to arrive, which would change the count.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    {
        const std::lock_guard lock(mutex);
        EXPECT_EQ(reports.size(), count);
    }

    const std::uint64_t second = thinker.Start(PlayedMoves(15, "h8 a1 i8 o1 j8 a15"), kQuick);
    EXPECT_NE(second, first);
    {
        std::unique_lock lock(mutex);
        // The vector still ends with an unfinished report of the first run, so back() is valid and
        // the wait lasts until the second run finishes.
        told.wait(lock, [&] { return reports.back().finished; });
        EXPECT_EQ(reports.back().run, second);
        EXPECT_EQ(reports.back().forcedWin.winner, kCross);
    }
    thinker.Stop();
}

}  // namespace
}  // namespace zeltrin
