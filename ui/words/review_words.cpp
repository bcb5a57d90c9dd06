/*
 * Writes the Czech comments of a game review: why a move was good, missed a win, gave one away or
 * let the opponent force one. MovesText and InMovesText are the shared building blocks for lines
 * of play and their length. A line passed in starts with the side that wins by it, and the moves
 * alternate from there.
 */
#include "ui/words/review_words.h"

#include "engine/game_engine.h"
#include "ui/words/move_lines.h"

namespace zeltrin {

namespace {

std::string Move(Side side, BoardCell cell) {
    return std::string(MoveLine(side, cell).Text());
}

// Counts the winner's moves only: in a line of 3 cells the winner plays the first and the third,
// and (3 + 1) / 2 = 2.
int WinnerMoves(std::span<const BoardCell> line) {
    return static_cast<int>(line.size() + 1) / 2;
}

// "Lepší byl tah X G8, který vyhrává ve 2 tazích: X G8, 0 F8, X K8."
std::string BetterWin(Side mover, std::span<const BoardCell> line) {
    // With no line to show, nothing is added and the caller's first sentence stands alone. That is
    // why the joining blank belongs to this text and not to the caller's.
    if (line.empty()) {
        return {};
    }
    return " Lepší byl tah " + Move(mover, line.front()) + ", který vyhrává " +
           InMovesText(WinnerMoves(line)) + ": " + MovesText(mover, line) + ".";
}

}  // namespace

std::string MovesText(Side first, std::span<const BoardCell> moves) {
    std::string text;
    Side side = first;
    for (const BoardCell cell : moves) {
        if (!text.empty()) {
            text += ", ";
        }
        text += Move(side, cell);
        // The cells carry no side, so the symbols are right only if `first` truly played the first
        // cell and no move was skipped.
        side = GameEngine::Protihrac(side);
    }
    return text;
}

std::string InMovesText(int moves) {
    // Dvou, třech, čtyřech, dvanácti … dvaceti, třiceti, čtyřiceti take "ve".
    if (moves == 1) {
        return "v 1 tahu";
    }
    const int lastTwo = moves % 100;
    // The preposition follows the spoken numeral, judged by the last two digits: "ve 3 tazích" and
    // "ve 20 tazích", but "v 5 tazích" and "v 15 tazích".
    const bool ve = lastTwo == 2 || lastTwo == 3 || lastTwo == 4 || lastTwo == 12 ||
                    lastTwo == 13 || lastTwo == 14 || (lastTwo >= 20 && lastTwo <= 49);
    return std::string(ve ? "ve " : "v ") + std::to_string(moves) + " tazích";
}

std::string ReviewedMoveLine(int moveNumber, Side side, BoardCell move, std::string_view reason) {
    return "Tah č. " + std::to_string(moveNumber) + " (" + Move(side, move) +
           "): " + std::string(reason);
}

std::string WinFoundReason(int winnerMoves) {
    // Zero or less leaves the number out, so no "v 0 tazích" appears.
    if (winnerMoves <= 0) {
        return "Výborně: tah začíná vynucenou výhru.";
    }
    return "Výborně: tah začíná vynucenou výhru " + InMovesText(winnerMoves) + ".";
}

std::string WinMissedReason(Side mover, std::span<const BoardCell> winningLine) {
    return "Promarněná vynucená výhra." + BetterWin(mover, winningLine);
}

std::string WinGivenAwayReason(Side mover, std::span<const BoardCell> winningLine) {
    return "Vyhraná pozice ztracena: vynucenou výhru má teď soupeř." +
           BetterWin(mover, winningLine);
}

// Two sides meet in this text: opponentsLine starts with the opponent's move, while `better` is
// the move the mover should have played. Swapping them would put the wrong symbols before the
// cells.
std::string LossWalkedIntoReason(Side mover, std::span<const BoardCell> opponentsLine,
                                 BoardCell better) {
    const Side opponent = GameEngine::Protihrac(mover);
    std::string reason =
        "Chyba: soupeř teď vynutí výhru " + InMovesText(WinnerMoves(opponentsLine));
    if (!opponentsLine.empty()) {
        reason += " (" + MovesText(opponent, opponentsLine) + ")";
    }
    return reason + ". Lepší byl tah " + Move(mover, better) + ".";
}

std::string DoubtfulReason(Side mover, BoardCell better) {
    return "Pochybný tah: soupeř teď stojí jasně lépe. Lepší byl tah " + Move(mover, better) + ".";
}

// The number of moves is used only for a forced win; otherwise it is ignored.
std::string VariationComment(bool forcedWin, int winnerMoves) {
    return forcedWin ? "Vynucená výhra " + InMovesText(winnerMoves) : std::string("Lepší tah");
}

std::string_view NothingMarkedLine() {
    return "Žádný tah nezměnil výsledek hry.";
}

}  // namespace zeltrin
