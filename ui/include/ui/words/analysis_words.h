#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/game_types.h"

namespace zeltrin {

// The analysis window's words, in Czech (UTF-8): its title and controls, how the position
// stands, the best moves with their scores, how far the search has come, what the forced-win
// search proved and the review's state. Moves are written as the move list writes them
// ("X J10", "0 K11").

inline constexpr std::string_view kAnalysisCommand = "Rozbor…";
inline constexpr std::string_view kAnalysisTitle = "Rozbor";
// "Rozbor – po tahu X J10": the position after the last move; "Rozbor" on an empty board.
std::string AnalysisTitle(Side lastSide, BoardCell lastMove);

// "Na tahu je křížek.", "Na tahu je kolečko."; when the game is decided: "Hra skončila: vyhrál
// křížek.", "Hra skončila: vyhrálo kolečko.", "Hra skončila remízou."
std::string PositionStateText(GameResult result, Side sideToMove);

// How one side stands as the search sees it, short of a proven win.
enum class Standing : std::uint8_t {
    kEven,           // "Vyrovnaná pozice"
    kBetter,         // "Křížek stojí lépe"
    kClearlyBetter,  // "Křížek stojí jasně lépe"
    kDecisive,  // "Křížek má rozhodující výhodu": the search sees a win it has not proved
};
// `side` is the one that stands better (ignored for kEven).
std::string StandingText(Standing standing, Side side);
// A proven forced win of the side to move: "Křížek vyhrává: vynucená výhra ve 4 tazích".
std::string ForcedWinText(Side winner, int winnerMoves);
// The proven win the side not to move would have if it were given the move: "Kolečko hrozí
// vynucenou výhrou ve 3 tazích."
std::string ThreatText(Side side, int winnerMoves);

// A score as the window shows it, positive good for the crosses: "+1,25", "−0,40", "0,00" (the
// search's units in hundreds); a win the search sees: "X vyhrává", "0 vyhrává".
std::string ScoreText(int scoreForCrosses, bool win);
// A candidate move with what the analysis expects after it, "…" at its end when `more` follows:
// "1. X J10   +0,35   (0 K11, X L12 …)".
std::string CandidateText(int rank, Side mover, BoardCell move, std::string_view score,
                          std::span<const BoardCell> after, bool more = false);
// "1 pozice", "3 pozice", "1 234 567 pozic": the digits in groups of three.
std::string PositionsText(std::uint64_t positions);
// "Hloubka 8 · 1 234 567 pozic · 850 000 pozic/s".
std::string SearchStatsText(int depth, std::uint64_t positions, double positionsPerSecond);

// The text with each move in it ("X J10", "0 A1") kept whole where the window wraps it: the blank
// inside a move becomes a no-break space, so lines break only between the moves and the words.
std::string KeepMovesWhole(std::string_view text);

inline constexpr std::string_view kPositionGroup = "Pozice";
inline constexpr std::string_view kBestLineCaption = "Nejlepší pokračování:";
inline constexpr std::string_view kCandidatesCaption = "Nejlepší tahy (+ dobré pro křížek):";
inline constexpr std::string_view kShowOnBoardCheck = "Ukázat na ploše";
inline constexpr std::string_view kStopButton = "Zastavit";
inline constexpr std::string_view kResumeButton = "Pokračovat";
inline constexpr std::string_view kCloseButton = "Zavřít";

// What the analysis is doing.
inline constexpr std::string_view kThinkingText = "Přemýšlím…";
inline constexpr std::string_view kStoppedText = "Rozbor je zastaven.";
inline constexpr std::string_view kFinishedText = "Rozbor je hotov.";
inline constexpr std::string_view kOpponentThinkingText = "Počítač vybírá tah; rozbor počká.";
inline constexpr std::string_view kReviewRunningText = "Prochází se hra; rozbor počká.";

// The forced-win search for both sides.
inline constexpr std::string_view kForcedWinGroup = "Vynucená výhra";
inline constexpr std::string_view kForcedWinButton = "Hledat vynucenou výhru";
inline constexpr std::string_view kForcedWinSearchingText = "Hledám vynucenou výhru…";
// What was proved for `side` (`toMove` when it is to move: a win from here; else what it
// threatens), its win by fours alone when `threes` is 0: "Křížek vyhrává vynuceně ve 4 tazích
// čtyřkami: X J10, 0 K10, …", "Kolečko hrozí: kdyby bylo na tahu, vyhrálo by vynuceně ve 3
// tazích čtyřkami a trojkami: 0 …".
std::string ForcedWinFoundText(Side side, bool toMove, int threes, std::span<const BoardCell> line);
// Nothing proved, which says nothing of the position: "Křížek: vynucená výhra není prokázána.",
// "Kolečko: hrozba vynucené výhry není prokázána."
std::string ForcedWinNotProvedText(Side side, bool toMove);

// The review of the game.
inline constexpr std::string_view kReviewGroup = "Průběh hry";
inline constexpr std::string_view kReviewButton = "Projít hru";
inline constexpr std::string_view kCancelReviewButton = "Zrušit";
inline constexpr std::string_view kReviewCaption = "Tahy, které změnily výsledek:";

}  // namespace zeltrin
