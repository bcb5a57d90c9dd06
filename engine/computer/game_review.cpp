#include "computer/game_review.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <mutex>
#include <thread>

#include "engine/game_engine.h"

namespace zeltrin {

namespace {

constexpr int kWinScore = AnalysisReport::kWinScore;
// A move is doubtful when it lets the opponent come to stand clearly better from less, by a
// fall of kDoubtfulFall at least. A double threat coming scores in the thousands; a quiet
// position within a few hundred either way, the side to move's turn counting for up to 500.
constexpr int kClearlyBetter = ReviewedMove::kClearlyBetter;
constexpr int kDoubtfulFall = 1000;
// A win of fewer moves is a five left on the board, not a win found.
constexpr std::size_t kShortestFoundWin = 3;

// How one position of the game stands.
struct Judgement {
    GameResult outcome = GameResult::kOpen;  // decided by the move that led to it, or open
    AnalysisReport report;                   // for an open position
};

Position Prefix(const Position& game, int moves) {
    Position prefix = game;
    prefix.moves.resize(static_cast<std::size_t>(moves));
    return prefix;
}

// How many of the game's moves are played before it is decided (or a move is refused).
int PlayableMoves(const Position& game) {
    SilentListener listener;
    GameEngine engine(listener);
    engine.ResetTables(game.boardSize, game.rules);
    int played = 0;
    for (const BoardCell move : game.moves) {
        if (engine.GameOver() || !engine.Tahni(move.column, move.row)) {
            break;
        }
        ++played;
    }
    return played;
}

Judgement Analyse(Analysis& analysis, const Position& position, const ReviewSettings& settings,
                  const std::atomic<bool>* stop) {
    Judgement judgement;
    judgement.outcome = OutcomeOf(position);
    if (judgement.outcome == GameResult::kOpen) {
        const AnalysisSettings analysed{.candidates = 3,
                                        .maxDepth = 40,
                                        .maxNodes = settings.nodesPerPosition,
                                        .forcedWin = settings.forcedWin};
        judgement.report = analysis.Run(position, analysed, stop);
    }
    return judgement;
}

bool Stopped(const std::atomic<bool>* stop) {
    return stop != nullptr && stop->load();
}

// The proven winner of a position: by the five standing, or by the analysis's forced win.
Side ProvenWinner(const Judgement& judgement) {
    switch (judgement.outcome) {
        case GameResult::kCrossWon:
            return kCross;
        case GameResult::kCircleWon:
            return kCircle;
        case GameResult::kDrawn:
            return kNoSide;
        case GameResult::kOpen:
            break;
    }
    return judgement.report.forcedWin.winner;
}

int ScoreForCrosses(const Judgement& judgement) {
    switch (judgement.outcome) {
        case GameResult::kCrossWon:
            return kWinScore;
        case GameResult::kCircleWon:
            return -kWinScore;
        case GameResult::kDrawn:
            return 0;
        case GameResult::kOpen:
            break;
    }
    const int score = judgement.report.score;
    return judgement.report.sideToMove == kCross ? score : -score;
}

bool Contains(const std::vector<BoardCell>& cells, BoardCell cell) {
    return std::find(cells.begin(), cells.end(), cell) != cells.end();
}

// Judges the moves in order, keeping what is proven of each position: a position after a move
// that kept a proven win is won for the mover, though its analysis (the opponent to move) may
// not prove it again.
class MoveJudge {
  public:
    MoveJudge(const Position& game, const std::vector<Judgement>& judgements,
              const ReviewSettings& settings, const std::atomic<bool>* stop)
        : game_(game),
          judgements_(judgements),
          settings_(settings),
          stop_(stop),
          winner_(judgements.size(), kNoSide) {
        winner_.front() = ProvenWinner(judgements.front());
    }

    ReviewedMove Judge(int index) {
        const std::size_t at = static_cast<std::size_t>(index);
        const Judgement& before = judgements_[at];
        const Judgement& after = judgements_[at + 1];
        ReviewedMove reviewed;
        reviewed.number = index + 1;
        reviewed.side = index % 2 == 0 ? kCross : kCircle;
        reviewed.move = game_.moves[at];
        if (after.outcome == GameResult::kOpen) {
            reviewed.winAfter = after.report.forcedWin;
        }
        const Side mover = reviewed.side;
        const Side opponent = GameEngine::Protihrac(mover);
        const ForcedWin& winBefore = before.report.forcedWin;
        winner_[at + 1] = ProvenWinner(after);

        if (winner_[at] == mover && winBefore.winner == mover) {
            const bool kept =
                winner_[at + 1] == mover || winBefore.line.front() == reviewed.move ||
                solver_.WinsWhateverTheAnswer(Prefix(game_, index + 1), ThreatKind::kFoursAndThrees,
                                              settings_.forcedWin, stop_);
            // Still a win as the search sees it, or proven again on the mover's next turn: the
            // move kept a win the review could not prove, or the opponent's answer let it back
            // in, which that answer answers for.
            const bool wonLater =
                (after.outcome == GameResult::kOpen && after.report.HasWinScore() &&
                 after.report.score < 0) ||
                (at + 2 < judgements_.size() && ProvenWinner(judgements_[at + 2]) == mover);
            if (kept) {
                winner_[at + 1] = mover;
                if (!winning_[mover - 1] && winBefore.line.size() >= kShortestFoundWin) {
                    reviewed.verdict = MoveVerdict::kWinFound;
                    if (winBefore.line.front() == reviewed.move) {
                        reviewed.line = winBefore.line;
                        reviewed.lineIsForcedWin = true;
                    } else if (reviewed.winAfter.winner == mover) {
                        reviewed.line = reviewed.winAfter.line;
                        reviewed.line.insert(reviewed.line.begin(), reviewed.move);
                        reviewed.lineIsForcedWin = true;
                    }
                }
                winning_[mover - 1] = true;
            } else if (!wonLater) {
                reviewed.verdict = winner_[at + 1] == opponent ? MoveVerdict::kWinGivenAway
                                                               : MoveVerdict::kWinMissed;
                reviewed.better = winBefore.line.front();
                reviewed.line = winBefore.line;
                reviewed.lineIsForcedWin = true;
                winning_[mover - 1] = false;
            }
        } else if (winner_[at + 1] == opponent && winner_[at] != opponent) {
            if (const std::optional<CandidateMove> defence = Defence(index, before, after)) {
                reviewed.verdict = MoveVerdict::kLossWalkedInto;
                reviewed.better = defence->move;
                reviewed.line = defence->line;
            }
        } else if (winner_[at] == kNoSide && winner_[at + 1] == kNoSide &&
                   after.outcome == GameResult::kOpen && !before.report.candidates.empty() &&
                   before.report.candidates.front().move != reviewed.move &&
                   !before.report.HasWinScore() && !after.report.HasWinScore()) {
            const int standingBefore = before.report.score;
            const int standingAfter = -after.report.score;
            if (standingBefore > -kClearlyBetter && standingAfter <= -kClearlyBetter &&
                standingBefore - standingAfter >= kDoubtfulFall) {
                reviewed.verdict = MoveVerdict::kDoubtful;
                reviewed.better = before.report.candidates.front().move;
                reviewed.line = before.report.candidates.front().line;
            }
        }
        reviewed.scoreForCrosses = ScoreForCrosses(after);
        if (winner_[at + 1] != kNoSide && std::abs(reviewed.scoreForCrosses) < kWinScore - 1000) {
            // Won by a proof the analysis after the move did not repeat.
            reviewed.scoreForCrosses =
                winner_[at + 1] == kCross ? kWinScore - 1000 : 1000 - kWinScore;
        }
        return reviewed;
    }

  private:
    // A move in place of the game's that leaves the opponent no win the review can prove: the
    // analysis's best moves first, then the cells of the opponent's wins (the one it threatened
    // before the move and the one it has after it), where a defence most often lies.
    std::optional<CandidateMove> Defence(int index, const Judgement& before,
                                         const Judgement& after) {
        const BoardCell played = game_.moves[static_cast<std::size_t>(index)];
        const Position position = Prefix(game_, index);
        std::vector<CandidateMove> tries;
        const auto add = [&](BoardCell cell, const std::vector<BoardCell>& line) {
            const bool known = std::any_of(tries.begin(), tries.end(),
                                           [&](const CandidateMove& t) { return t.move == cell; });
            if (!known && cell != played && !Contains(position.moves, cell)) {
                tries.push_back({cell, 0, line.empty() ? std::vector<BoardCell>{cell} : line});
            }
        };
        for (const CandidateMove& candidate : before.report.candidates) {
            add(candidate.move, candidate.line);
        }
        for (const BoardCell cell : before.report.threat.line) {
            add(cell, {});
        }
        for (const BoardCell cell : after.report.forcedWin.line) {
            add(cell, {});
        }
        const Side opponent = GameEngine::Protihrac(index % 2 == 0 ? kCross : kCircle);
        const int limit = std::min(static_cast<int>(tries.size()), settings_.defenceTries);
        for (int i = 0; i < limit && !Stopped(stop_); ++i) {
            Position answered = position;
            answered.moves.push_back(tries[static_cast<std::size_t>(i)].move);
            if (OutcomeOf(answered) != GameResult::kOpen) {
                return tries[static_cast<std::size_t>(i)];  // a five of the mover's own
            }
            if (solver_
                    .Solve(answered, opponent, ThreatKind::kFoursAndThrees, settings_.forcedWin,
                           stop_)
                    .Found()) {
                continue;
            }
            // No proof against it; nor may the search see the opponent winning after it.
            const AnalysisReport report = Analyse(analysis_, answered, settings_, stop_).report;
            if (!Stopped(stop_) && report.forcedWin.winner != opponent &&
                !(report.HasWinScore() && report.score > 0)) {
                return tries[static_cast<std::size_t>(i)];
            }
        }
        return std::nullopt;
    }

    const Position& game_;
    const std::vector<Judgement>& judgements_;
    const ReviewSettings& settings_;
    const std::atomic<bool>* stop_;
    ForcedWinSolver solver_;
    Analysis analysis_;
    // Who is proven to win each position, as far as the moves judged so far show.
    std::vector<Side> winner_;
    // Whether the side has found a win it has not given up since: its next winning moves
    // are no news.
    std::array<bool, 2> winning_{};
};

}  // namespace

std::vector<const ReviewedMove*> GameReview::Judged() const {
    std::vector<const ReviewedMove*> judged;
    for (const ReviewedMove& move : moves) {
        if (move.verdict != MoveVerdict::kNone) {
            judged.push_back(&move);
        }
    }
    return judged;
}

std::optional<GameReview> ReviewGame(const Position& game, const ReviewSettings& settings,
                                     const ReviewProgress& progress,
                                     const std::atomic<bool>* stop) {
    Position played = game;
    played.boardSize = kBoardSizeRange.Clamp(game.boardSize);
    played.moves.resize(static_cast<std::size_t>(PlayableMoves(played)));
    const int moves = static_cast<int>(played.moves.size());
    const int total = 2 * moves + 1;

    std::mutex progressMutex;
    int done = 0;
    const auto step = [&] {
        const std::lock_guard lock(progressMutex);
        if (Stopped(stop)) {
            return;  // nothing more is told once the review is stopped
        }
        ++done;
        if (progress) {
            progress(done, total);
        }
    };

    // Every position analysed on its own, in any order: what each gets depends on it alone.
    std::vector<Judgement> judgements(static_cast<std::size_t>(moves) + 1);
    std::atomic<int> next{0};
    const auto work = [&] {
        Analysis analysis;
        for (int k = next++; k <= moves && !Stopped(stop); k = next++) {
            judgements[static_cast<std::size_t>(k)] =
                Analyse(analysis, Prefix(played, k), settings, stop);
            step();
        }
    };
    std::vector<std::thread> helpers;
    const int threads = std::clamp(settings.threads, 1, moves + 1);
    for (int i = 1; i < threads; ++i) {
        helpers.emplace_back(work);
    }
    work();
    for (std::thread& helper : helpers) {
        helper.join();
    }
    if (Stopped(stop)) {
        return std::nullopt;
    }

    GameReview review{played, {}};
    MoveJudge judge(played, judgements, settings, stop);
    for (int index = 0; index < moves; ++index) {
        review.moves.push_back(judge.Judge(index));
        if (Stopped(stop)) {
            return std::nullopt;
        }
        step();
    }
    return review;
}

}  // namespace zeltrin
