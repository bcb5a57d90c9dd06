/*
 * Turns a position and the search's report on it into the texts and numbers of the analysis panel.
 * The ViewOf without a report fills in only title and state; the other builds on it and adds
 * evaluation, threat, line, candidates and statistics. Scores arrive from the view of the side to
 * move and are turned to the crosses' view before they are worded or put on the bar.
 */
#include "ui/coach/analysis_view.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <span>

#include "computer/game_review.h"
#include "ui/words/analysis_words.h"
#include "ui/words/move_lines.h"
#include "ui/words/review_words.h"

namespace zeltrin {

namespace {

// How fast the bar fills with the evaluation: a side clearly better has about three quarters.
constexpr double kBarScale = 1500.0;

// Scores less than 1000 short of kWinScore, for either side, count as wins too.
bool IsWinScore(int score) {
    return std::abs(score) > AnalysisReport::kWinScore - 1000;
}

Standing StandingOf(int scoreForCrosses) {
    const int margin = std::abs(scoreForCrosses);
    // The highest threshold is tested first, as a winning margin would pass the lower ones as
    // well.
    if (IsWinScore(scoreForCrosses)) {
        return Standing::kDecisive;
    }
    if (margin >= ReviewedMove::kClearlyBetter) {
        return Standing::kClearlyBetter;
    }
    return margin >= AnalysisView::kBetter ? Standing::kBetter : Standing::kEven;
}

}  // namespace

Side SideToMoveIn(const Position& position) {
    // Crosses begin, so an even number of moves played means that crosses are to move.
    return position.moves.size() % 2 == 0 ? kCross : kCircle;
}

AnalysisView ViewOf(const Position& position) {
    AnalysisView view;
    if (!position.moves.empty()) {
        const Side last = position.moves.size() % 2 == 1 ? kCross : kCircle;
        view.title = AnalysisTitle(last, position.moves.back());
    } else {
        view.title = AnalysisTitle(kNoSide, {});
    }
    view.state = PositionStateText(OutcomeOf(position), SideToMoveIn(position));
    return view;
}

AnalysisView ViewOf(const Position& position, const AnalysisReport& report) {
    AnalysisView view = ViewOf(position);
    if (OutcomeOf(position) != GameResult::kOpen) {
        return view;  // a decided game has nothing more to tell
    }
    const Side toMove = SideToMoveIn(position);
    const auto forCrosses = [toMove](int score) { return toMove == kCross ? score : -score; };
    // A proved win outranks the score and puts the bar fully to one end. With neither a win nor a
    // search result, the evaluation is left as the view had it.
    if (report.forcedWin.Found()) {
        view.evaluation = ForcedWinText(report.forcedWin.winner, report.forcedWin.WinnerMoves());
        view.crossesShare = report.forcedWin.winner == kCross ? 1.0 : 0.0;
    } else if (report.depth > 0 || !report.candidates.empty()) {
        const int score = forCrosses(report.score);
        view.evaluation = StandingText(StandingOf(score), score > 0 ? kCross : kCircle);
        // tanh keeps the share between 0 and 1: a score of 0 gives 0.5, 825 gives about 0.75 and
        // -825 about 0.25.
        view.crossesShare = 0.5 + 0.5 * std::tanh(score / kBarScale);
    }
    if (report.threat.Found()) {
        view.threat = ThreatText(report.threat.winner, report.threat.WinnerMoves());
    }
    view.line = report.line;
    view.lineFirst = toMove;
    Side side = toMove;
    for (const BoardCell cell : report.line) {
        view.lineMoves.emplace_back(MoveLine(side, cell).Text());
        side = side == kCross ? kCircle : kCross;
    }
    int rank = 0;
    for (const CandidateMove& candidate : report.candidates) {
        const int score = forCrosses(candidate.score);
        std::span<const BoardCell> after = candidate.line;
        // The candidate's own move is named separately in the text, so it is dropped from the
        // front of the follow-up.
        if (!after.empty() && after.front() == candidate.move) {
            after = after.subspan(1);
        }
        // Tells the text that the line goes on past the moves it is given.
        const bool more = after.size() > AnalysisView::kCandidateFollowUp;
        view.candidates.push_back(
            {CandidateText(++rank, toMove, candidate.move, ScoreText(score, IsWinScore(score)),
                           after.first(std::min(after.size(), AnalysisView::kCandidateFollowUp)),
                           more),
             candidate.line});
    }
    view.stats = SearchStatsText(report.depth, report.nodes, report.NodesPerSecond());
    return view;
}

// A win found for the other side counts as not proved for the side asked about.
std::string ForcedWinSearchText(const Position& position, Side side, const ForcedWin& win) {
    const bool toMove = side == SideToMoveIn(position);
    if (win.Found() && win.winner == side) {
        return ForcedWinFoundText(side, toMove, win.threes, win.line);
    }
    return ForcedWinNotProvedText(side, toMove);
}

}  // namespace zeltrin
