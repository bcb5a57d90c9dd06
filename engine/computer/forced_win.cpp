#include "computer/forced_win.h"

#include <algorithm>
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

search::SearchTables& ForcedWinSolver::TablesFor(const Position& position,
                                                 const ForcedWinBudget& budget,
                                                 const std::atomic<bool>* stop) {
    if (!tables_) {
        tables_ = std::make_unique<search::SearchTables>();
    }
    tables_->SetUp(position);
    tables_->budget.Start(budget.nodes, stop, kNoTimeCap);
    tables_->threats.NewSearch();
    return *tables_;
}

ForcedWin ForcedWinSolver::Solve(const Position& position, Side side, ThreatKind kind,
                                 const ForcedWinBudget& budget, const std::atomic<bool>* stop) {
    search::SearchTables& tables = TablesFor(position, budget, stop);
    if (side != tables.board.SideToMove()) {
        tables.board.PassTurn();
    }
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

bool ForcedWinSolver::WinsWhateverTheAnswer(const Position& position, ThreatKind kind,
                                            const ForcedWinBudget& budget,
                                            const std::atomic<bool>* stop) {
    search::SearchTables& tables = TablesFor(position, budget, stop);
    if (position.moves.empty()) {
        return false;
    }
    const search::ThreatSearch::Limits limits{
        .maxNodes = static_cast<int>(std::min<std::uint64_t>(budget.nodes, 1u << 30)),
        .maxMoves = budget.maxMoves,
        .maxThrees = kind == ThreatKind::kFoursAndThrees ? budget.maxThrees : 0,
        .strictThrees = true};
    return tables.threats.WinsAfterItsMove(limits);
}

}  // namespace zeltrin
