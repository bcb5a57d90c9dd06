/*
 * Chooses a move by testing for immediate certainties first: an own five, a block of the
 * opponent's five, a win by threats, and only then alpha-beta, whose move may be checked against
 * the opponent's threats. The tables are reused between calls, so the board, budget and threat
 * search are prepared before the first of these tests. The budget carries the node, time and stop
 * limits through the searches, and its counters fill the statistics at the end.
 */
#include "computer/searcher.h"

#include "level_plans.h"
#include "search_tables.h"

namespace zeltrin {

namespace {

using search::AlphaBeta;
using search::ThreatSearch;

// The final check's share of the time cap: one part in this many.
constexpr int kSafetyTimeShare = 5;

// The side to move's own win by fours, then by fours and threes, as the plan allows.
bool RootWin(search::SearchTables& tables, const search::LevelPlan& plan, int* move) {
    const search::PhaseScope phase(tables.budget, search::SearchPhase::kRootThreats);
    // The search by threes runs only when the one by fours finds nothing and the plan gives it
    // nodes; an outcome of kUnknown counts as no win here.
    return tables.threats.FindWin(plan.rootFours, move) ||
           (plan.rootThrees.maxNodes > 0 && tables.threats.SearchByThrees(plan.rootThrees, move) ==
                                                ThreatSearch::Outcome::kProvenWin);
}

}  // namespace

struct Searcher::Tables : search::SearchTables {};

Searcher::Searcher() : tables_(std::make_unique<Tables>()) {}

// Defaulted here, where Tables is a complete type, because deleting it through the unique_ptr
// needs that.
Searcher::~Searcher() = default;

std::size_t Searcher::MemoryBytes() const {
    return sizeof(Searcher) + tables_->MemoryBytes();
}

BoardCell Searcher::Choose(const Position& position, int level, const std::atomic<bool>* stop,
                           std::chrono::milliseconds timeCap,
                           std::optional<std::chrono::milliseconds> moveTime) {
    const auto started = std::chrono::steady_clock::now();
    const search::LevelPlan plan = moveTime
                                       ? search::PlanForTime(search::PlanOfLevel(level), *moveTime)
                                       : search::PlanOfLevel(level);
    // The final check keeps its share of the time, however the search before it ends.
    const std::chrono::milliseconds safetyTime = timeCap / kSafetyTimeShare;
    Tables& tables = *tables_;
    search::SearchBoard& board = tables.board;
    stats_ = {};

    tables.SetUp(position, plan.combinations);
    // No cell is left to play, so the middle one is returned as a valid coordinate: (15 + 1) / 2 =
    // 8 on a board of 15.
    if (board.Full()) {
        return {(board.Size() + 1) / 2, (board.Size() + 1) / 2};
    }

    // With a cap of 1000 ms, the search before the final check gets 800 ms and the check 200 ms.
    tables.budget.Start(plan.nodeLimit, stop, timeCap - safetyTime);
    tables.threats.NewSearch();
    if (plan.search.maxDepth > 1) {
        tables.table.NewSearch();
    }
    const Side me = board.SideToMove();
    const Side other = GameEngine::Protihrac(me);
    int move = search::kNoCell;
    // An own five ends the game before the opponent can play one; blocking comes next because any
    // other stone would let the opponent's five through.
    if (!board.Threats(me, search::kFiveCells).Empty()) {
        move = board.Threats(me, search::kFiveCells).First();
        stats_.forcedWin = true;
    } else if (!board.Threats(other, search::kFiveCells).Empty()) {
        move = board.Threats(other, search::kFiveCells).First();
    } else if (RootWin(tables, plan, &move)) {
        stats_.forcedWin = true;
    } else {
        const AlphaBeta::Result result = tables.alphaBeta.Run(plan.search);
        move = result.move;
        stats_.depth = result.depth;
        stats_.forcedWin = result.score > search::kWinFound;
        if (plan.safetyTries > 0 && move != search::kNoCell && !stats_.forcedWin &&
            result.score > -search::kWinFound && !tables.budget.Stopped()) {
            tables.budget.AllowAgain(plan.safetyNodes, safetyTime);
            const search::PhaseScope phase(tables.budget, search::SearchPhase::kSafetyCheck);
            move = tables.alphaBeta.AvoidThreatWins(move, plan.safetyTries, plan.opponentThrees);
        }
    }

    if (move == search::kNoCell || !board.OnBoard(move) || !board.IsEmpty(move)) {
        // Never reached by a search that ran its course; a stopped one may leave nothing.
        for (int cell = board.FirstCell(); cell <= board.LastCell(); ++cell) {
            // The index range also crosses the wall cells between rows, which OnBoard filters out.
            // A full board was returned above, so an empty cell is found.
            if (board.OnBoard(cell) && board.IsEmpty(cell)) {
                move = cell;
                break;
            }
        }
    }
    // The budget is not restarted for the safety check, so this total equals the sum of the four
    // phases.
    stats_.nodes = tables.budget.Nodes();
    const search::PhaseNodes& phases = tables.budget.NodesByPhase();
    const auto phaseNodes = [&](search::SearchPhase phase) {
        return phases[static_cast<std::size_t>(phase)];
    };
    stats_.profile = {.mainSearch = phaseNodes(search::SearchPhase::kMain),
                      .leafThreats = phaseNodes(search::SearchPhase::kLeafThreats),
                      .rootThreats = phaseNodes(search::SearchPhase::kRootThreats),
                      .safetyCheck = phaseNodes(search::SearchPhase::kSafetyCheck)};
    stats_.time = std::chrono::steady_clock::now() - started;
    return search::CellOf(move);
}

}  // namespace zeltrin
