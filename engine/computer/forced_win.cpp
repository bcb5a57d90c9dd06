#include "computer/forced_win.h"

#include <chrono>

#include "search_tables.h"
#include "winning_line.h"

namespace zeltrin {

namespace {

// Nodes, never the clock, decide; the cap is only there because the budget asks for one.
constexpr std::chrono::milliseconds kNoTimeCap{std::chrono::hours(24)};

}  // namespace

ForcedWinSolver::ForcedWinSolver() = default;

ForcedWinSolver::~ForcedWinSolver() = default;

ForcedWin ForcedWinSolver::Solve(const Position& position, Side side, ThreatKind kind,
                                 const ForcedWinBudget& budget, const std::atomic<bool>* stop) {
    if (!tables_) {
        tables_ = std::make_unique<search::SearchTables>();
    }
    search::SearchTables& tables = *tables_;
    tables.SetUp(position);
    if (side != tables.board.SideToMove()) {
        tables.board.PassTurn();
    }
    tables.budget.Start(budget.nodes, stop, kNoTimeCap);
    tables.threats.NewSearch();
    const search::WinLimits limits{
        .maxMoves = budget.maxMoves,
        .maxThrees = kind == ThreatKind::kFoursAndThrees ? budget.maxThrees : 0};
    search::WinningLine line;
    ForcedWin win;
    if (!tables.board.Full() &&
        search::ProveWinningLine(tables.board, tables.threats, tables.budget, limits, line) &&
        !tables.budget.Interrupted()) {
        win.winner = side;
        win.threes = line.threes;
        for (const int cell : line.cells) {
            win.line.push_back(search::CellOf(cell));
        }
    }
    win.nodes = tables.budget.Nodes();
    return win;
}

}  // namespace zeltrin
