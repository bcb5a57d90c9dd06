/*
 * Builds the Czech texts that describe an analysed position: who is ahead, the score, candidate
 * moves, search figures and forced wins. The functions keep no state and work from their arguments
 * alone, so they can be called in any order. Single moves are spelled by MoveLine, sequences by
 * MovesText and lengths of wins by InMovesText, which keeps the notation the same throughout.
 * Those writers put an ordinary blank inside a move, so KeepMovesWhole is a separate pass over a
 * finished text.
 */
#include "ui/words/analysis_words.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>

#include "ui/words/move_lines.h"
#include "ui/words/review_words.h"

namespace zeltrin {

namespace {

std::string_view SideName(Side side) {
    return side == kCross ? "Křížek" : "Kolečko";
}

std::string Move(Side side, BoardCell cell) {
    return std::string(MoveLine(side, cell).Text());
}

// The win made of fours alone, or of fours and threes.
std::string_view MadeOf(int threes) {
    return threes == 0 ? "čtyřkami" : "čtyřkami a trojkami";
}

// "1 234 567": groups of three from the right, parted by a no-break space as Czech writes them.
std::string GroupedDigits(std::uint64_t number) {
    std::string digits = std::to_string(number);
    // Working from the right keeps the next position valid, because an insertion shifts only what
    // stands behind it. For 1234567 the blanks go in at 4 and then at 1. The index is signed so
    // that it can drop below zero, and stopping at 0 keeps "123" without a leading blank.
    for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3) {
        digits.insert(static_cast<std::size_t>(at), "\u00A0");
    }
    return digits;
}

bool IsUpper(char c) {
    return c >= 'A' && c <= 'Z';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Whether a move begins at `at` of the text: an "X" or a "0" on its own (at the start, after a
// blank or a bracket), a blank, a column letter and a row number ("X J10").
bool MoveStartsAt(std::string_view text, std::size_t at) {
    // The length test comes first because the later ones read up to three characters ahead. Only
    // the first digit of the row is checked, so "X H8" and "X J10" both pass.
    if (at + 3 >= text.size() || (text[at] != 'X' && text[at] != '0') || text[at + 1] != ' ' ||
        !IsUpper(text[at + 2]) || !IsDigit(text[at + 3])) {
        return false;
    }
    // The left neighbour decides whether the symbol stands alone: the "0" in "10 F8" follows a "1"
    // and so is not taken for a circle's move.
    return at == 0 || text[at - 1] == ' ' || text[at - 1] == '(';
}

}  // namespace

std::string KeepMovesWhole(std::string_view text) {
    std::string kept;
    // The spare room is only a guess at the growth, as a no-break space takes more bytes than the
    // blank it replaces; a text with many moves still grows as needed.
    kept.reserve(text.size() + 16);
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (MoveStartsAt(text, at)) {
            kept += text[at];
            kept += "\u00A0";
            // Without this step the next round would copy the ordinary blank too, and the line
            // could break there after all. The column and row are copied by the rounds that
            // follow.
            ++at;  // the blank
        } else {
            kept += text[at];
        }
    }
    return kept;
}

std::string AnalysisTitle(Side lastSide, BoardCell lastMove) {
    // With kNoSide there is no last move to name, and lastMove is not read.
    if (lastSide == kNoSide) {
        return std::string(kAnalysisTitle);
    }
    return std::string(kAnalysisTitle) + " – po tahu " + Move(lastSide, lastMove);
}

std::string PositionStateText(GameResult result, Side sideToMove) {
    switch (result) {
        case GameResult::kCrossWon:
            return "Hra skončila: vyhrál křížek.";
        case GameResult::kCircleWon:
            return "Hra skončila: vyhrálo kolečko.";
        case GameResult::kDrawn:
            return "Hra skončila remízou.";
        case GameResult::kOpen:
            break;
    }
    // Reached only when no finished result returned above; sideToMove has no effect on a finished
    // game. Every side but kCircle reads as the crosses' turn.
    return sideToMove == kCircle ? "Na tahu je kolečko." : "Na tahu je křížek.";
}

// The side matters only for the three uneven standings; an even one names nobody. The text has no
// full stop, so the caller can build on it.
std::string StandingText(Standing standing, Side side) {
    const std::string name(SideName(side));
    switch (standing) {
        case Standing::kBetter:
            return name + " stojí lépe";
        case Standing::kClearlyBetter:
            return name + " stojí jasně lépe";
        case Standing::kDecisive:
            return name + " má rozhodující výhodu";
        case Standing::kEven:
            break;
    }
    return "Vyrovnaná pozice";
}

std::string ForcedWinText(Side winner, int winnerMoves) {
    return std::string(SideName(winner)) + " vyhrává: vynucená výhra " + InMovesText(winnerMoves);
}

std::string ThreatText(Side side, int winnerMoves) {
    return std::string(SideName(side)) + " hrozí vynucenou výhrou " + InMovesText(winnerMoves) +
           ".";
}

// The score is seen from the crosses' side: plus favours them, minus the circles. For a win only
// the sign is used, to pick the winner's symbol, and the size of the number is not shown.
std::string ScoreText(int scoreForCrosses, bool win) {
    if (win) {
        return std::string(scoreForCrosses > 0 ? "X" : "0") + " vyhrává";
    }
    // The search's units are hundredths of a point, as in an annotated game's V[].
    const int hundredths = scoreForCrosses;
    // The sign is kept apart from the digits because the whole part can be zero: -5 gives whole 0
    // and part 5, written "−0,05". A score of 0 gets no sign and reads "0,00".
    const int whole = std::abs(hundredths) / 100;
    const int part = std::abs(hundredths) % 100;
    std::string text = hundredths > 0 ? "+" : (hundredths < 0 ? "−" : "");
    text += std::to_string(whole) + ",";
    // The part needs two digits, otherwise 105 would read "1,5" instead of "1,05".
    if (part < 10) {
        text += "0";
    }
    return text + std::to_string(part);
}

std::string CandidateText(int rank, Side mover, BoardCell move, std::string_view score,
                          std::span<const BoardCell> after, bool more) {
    std::string text = std::to_string(rank) + ". " + Move(mover, move) + "   " + std::string(score);
    if (!after.empty()) {
        // The continuation starts with the mover's opponent, because the candidate itself is
        // already written before it. The dots for more moves appear only inside this bracket, so
        // with an empty continuation `more` changes nothing.
        text +=
            "   (" + MovesText(mover == kCross ? kCircle : kCross, after) + (more ? " …)" : ")");
    }
    return text;
}

std::string PositionsText(std::uint64_t positions) {
    // Czech uses "pozice" for 1 to 4 and "pozic" for 0 and from 5 up. The whole number is tested,
    // not its last digit, so 22 takes "pozic" as well.
    return GroupedDigits(positions) + "\u00A0" +
           (positions >= 1 && positions <= 4 ? "pozice" : "pozic");
}

std::string SearchStatsText(int depth, std::uint64_t positions, double positionsPerSecond) {
    const auto perSecond =
        static_cast<std::uint64_t>(std::llround(std::max(positionsPerSecond, 0.0)));
    return "Hloubka " + std::to_string(depth) + " · " + PositionsText(positions) + " · " +
           GroupedDigits(perSecond) + "\u00A0pozic/s";
}

std::string ForcedWinFoundText(Side side, bool toMove, int threes,
                               std::span<const BoardCell> line) {
    // The line alternates sides and begins with the winner, who plays every other move of it: 5
    // cells hold (5 + 1) / 2 = 3 winner's moves.
    const int winnerMoves = static_cast<int>(line.size() + 1) / 2;
    const std::string moves = MovesText(side, line);
    if (toMove) {
        return std::string(SideName(side)) + " vyhrává vynuceně " + InMovesText(winnerMoves) + " " +
               std::string(MadeOf(threes)) + ": " + moves + ".";
    }
    // The conditional sentence needs verb forms that agree with the side's gender: "křížek" is
    // masculine ("byl", "vyhrál"), "kolečko" neuter ("bylo", "vyhrálo").
    const bool cross = side == kCross;
    return std::string(SideName(side)) + " hrozí: kdyby " + (cross ? "byl" : "bylo") +
           " na tahu, " + (cross ? "vyhrál" : "vyhrálo") + " by vynuceně " +
           InMovesText(winnerMoves) + " " + std::string(MadeOf(threes)) + ": " + moves + ".";
}

std::string ForcedWinNotProvedText(Side side, bool toMove) {
    return std::string(SideName(side)) + (toMove ? ": vynucená výhra není prokázána."
                                                 : ": hrozba vynucené výhry není prokázána.");
}

}  // namespace zeltrin
