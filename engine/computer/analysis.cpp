#include "computer/analysis.h"

#include <algorithm>
#include <utility>

#include "evaluation.h"
#include "search_tables.h"

namespace zeltrin {

namespace {

using Clock = std::chrono::steady_clock;

static_assert(AnalysisReport::kWinScore == search::kWin);

// Positions, never the clock, decide what is searched; the stop flag ends it.
constexpr std::chrono::milliseconds kNoTimeCap{std::chrono::hours(24)};

// The main search as the strongest level runs it, but over every move near the stones at the
// root, deepening until the analysis's own limits.
search::AlphaBeta::Settings SearchSettings(const AnalysisSettings& settings) {
    return {.maxDepth = std::clamp(settings.maxDepth, 1, search::kMaxPly - 1),
            .iterationNodes = settings.maxNodes,
            .rootWidth = kMaxBoardSize * kMaxBoardSize,
            .width = 10,
            .searchEveryThreat = true,
            .horizonThreats = {.maxNodes = 300, .maxMoves = 16, .maxThrees = 0},
            .exactRootMoves = std::max(settings.candidates, 1)};
}

// The lines of a candidate reach this far past the search's depth: the table often knows
// the forced replies beyond it.
constexpr int kLineBeyondDepth = 4;

std::vector<BoardCell> CellsOf(const std::vector<int>& cells) {
    std::vector<BoardCell> out;
    out.reserve(cells.size());
    for (const int cell : cells) {
        out.push_back(search::CellOf(cell));
    }
    return out;
}

// The five cells of a side, in cell order.
std::vector<int> FiveCells(const search::SearchBoard& board, Side side) {
    std::vector<int> cells;
    board.Threats(side, search::kFiveCells).ForEach([&](int cell) { cells.push_back(cell); });
    return cells;
}

}  // namespace

double AnalysisReport::NodesPerSecond() const {
    const double seconds = std::chrono::duration<double>(elapsed).count();
    return seconds > 0 ? static_cast<double>(nodes) / seconds : 0;
}

Analysis::Analysis() = default;

Analysis::~Analysis() = default;

AnalysisReport Analysis::Run(const Position& position, const AnalysisSettings& settings,
                             const std::atomic<bool>* stop, const Listener& listener) {
    const auto started = Clock::now();
    if (!tables_) {
        tables_ = std::make_unique<search::SearchTables>();
    }
    search::SearchTables& tables = *tables_;
    search::SearchBoard& board = tables.board;

    // The blocks of single fives come first: each is the only move, so the position that
    // matters is the one after them, and what is found there is told from here.
    Position judged = position;
    std::vector<BoardCell> forced;
    tables.SetUp(judged);
    const Side sideToMove = board.SideToMove();
    const bool open = OutcomeOf(position) == GameResult::kOpen && !board.Full();
    while (open && board.Threats(board.SideToMove(), search::kFiveCells).Empty() &&
           board.Threats(GameEngine::Protihrac(board.SideToMove()), search::kFiveCells).Size() ==
               1 &&
           !board.Full()) {
        const BoardCell block = search::CellOf(
            board.Threats(GameEngine::Protihrac(board.SideToMove()), search::kFiveCells).First());
        forced.push_back(block);
        judged.moves.push_back(block);
        tables.SetUp(judged);
    }
    const Side me = board.SideToMove();
    const Side other = GameEngine::Protihrac(me);
    // Scores and lines of `judged` as told from the position asked about.
    const int sign = me == sideToMove ? 1 : -1;
    const auto fromHere = [&](std::vector<BoardCell> line) {
        line.insert(line.begin(), forced.begin(), forced.end());
        return line;
    };

    AnalysisReport report;
    report.sideToMove = sideToMove;
    std::uint64_t solverNodes = 0;
    const auto tell = [&] {
        report.elapsed = Clock::now() - started;
        if (listener) {
            listener(report);
        }
    };
    const auto settle = [&](ForcedWin win) {
        win.line = fromHere(std::move(win.line));
        const int plies = static_cast<int>(win.line.size());
        report.score = win.winner == sideToMove ? search::kWin - plies : -(search::kWin - plies);
        report.line = win.line;
        report.candidates = {{win.line.front(), report.score, win.line}};
        report.forcedWin = std::move(win);
        report.nodes = solverNodes;
        report.finished = true;
        tell();
        return report;
    };

    if (!open || board.Full()) {
        report.finished = true;
        tell();
        return report;
    }
    if (const std::vector<int> mine = FiveCells(board, me); !mine.empty()) {
        return settle({.winner = me, .line = CellsOf({mine.front()})});
    }
    if (const std::vector<int> theirs = FiveCells(board, other); theirs.size() >= 2) {
        return settle({.winner = other, .line = CellsOf({theirs[0], theirs[1]})});
    }

    ForcedWin win =
        solver_.Solve(judged, me, ThreatKind::kFoursAndThrees, settings.forcedWin, stop);
    solverNodes += win.nodes;
    if (win.Found()) {
        return settle(std::move(win));
    }
    if (stop != nullptr && stop->load()) {
        return report;
    }
    if (forced.empty()) {
        report.threat =
            solver_.Solve(judged, other, ThreatKind::kFoursAndThrees, settings.forcedWin, stop);
        solverNodes += report.threat.nodes;
        if (stop != nullptr && stop->load()) {
            return report;
        }
    }
    report.nodes = solverNodes;
    tell();

    tables.SetUp(judged);
    tables.budget.Start(settings.maxNodes, stop, kNoTimeCap);
    tables.threats.NewSearch();
    tables.table.NewSearch();
    const std::size_t wanted = static_cast<std::size_t>(std::max(settings.candidates, 1));
    const auto describe = [&](const search::AlphaBeta::Result& result) {
        const int lineLength = result.depth + kLineBeyondDepth;
        report.candidates.clear();
        for (const search::ScoredMove& move : tables.alphaBeta.RootMoves()) {
            if (report.candidates.size() == wanted) {
                break;
            }
            const int score = result.depth > 0 ? move.order : search::Evaluate(board);
            report.candidates.push_back(
                {forced.empty() ? search::CellOf(move.cell) : forced.front(), sign * score,
                 fromHere(CellsOf(tables.alphaBeta.ExpectedLine(move.cell, lineLength)))});
            if (!forced.empty()) {
                break;  // only the block was ever a choice
            }
        }
        if (!report.candidates.empty()) {
            report.score = report.candidates.front().score;
            report.line = report.candidates.front().line;
        }
        report.depth = result.depth;
        report.nodes = solverNodes + tables.budget.Nodes();
    };
    const search::AlphaBeta::Result result =
        tables.alphaBeta.Run(SearchSettings(settings), [&](const search::AlphaBeta::Result& r) {
            describe(r);
            tell();
        });
    if (tables.budget.Interrupted()) {
        return report;
    }
    if (result.depth == 0) {
        describe(result);  // a single move to consider, not searched
    }
    report.nodes = solverNodes + tables.budget.Nodes();
    report.finished = true;
    tell();
    return report;
}

}  // namespace zeltrin
