#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "engine/game_types.h"

namespace zeltrin {

// How the computer judges a position, in two minutes:
//
// Every run of five consecutive cells on the board (a "window": horizontal, diagonal,
// anti-diagonal or vertical) keeps two counts: how many crosses and how many circles it holds.
// A window that holds stones of both sides can never become anybody's five, so it is worth
// nothing. A window that holds only one side's stones is worth LineWeights[count] to that side
// (4, 20, 100, 500 for one to four stones; an empty or a complete window is worth 0).
//
// Every cell keeps, for each side, the sum of the worth of all windows through it: CellScores.
// That is what a stone there would build on for that side.
//
// Why 4, 20, 100, 500, each five times the one before: a cell lies in at most five windows of
// each direction, twenty in all, and one more stone in a window must outweigh whatever a cell
// can gather from windows with fewer stones, so that the computer builds and blocks rows rather
// than scattering stones. Twenty windows of one stone each give 20 x 4 = 80, less than one
// window of three (100); twenty windows of two give 20 x 20 = 400, less than one of four (500).
// A worked example: crosses on J10, K10 and L10, nothing else near. The empty M10 lies in five
// windows of row 10: I..M and J..N hold all three crosses (100 each), K..O two (20), L..P one
// (4), M..Q none (0, like every window of its other directions): 224 for the crosses. I10 gets
// the same, H10 and N10 get 124, and no cell away from the row comes near, so the circle, to
// move, blocks the three at one of its ends. A move touches only the at most
// twenty windows through its cell, and each of those only changes the scores of its own five
// cells, so a move costs at most 20 count updates and 100 score corrections whatever the board
// size, and the computer's choice is a single pass over the cells with no look-ahead.
//
// Taking the last stone back runs the same updates backwards: nothing has touched its windows
// since, so their counts still give the very change the stone made, which is subtracted again.
//
// LiveLineCount counts the (window, side) pairs the side has not entered yet. A side's first
// stone in a window takes one away; at zero every window holds both sides' stones and nobody
// can make five any more: the game is drawn.
//
// The window game always plays by the default GameRules. A player facing other programs (the
// brain) may instead count only exact fives, and play on past the point where nobody can make
// five until the board is full; the tables are the same under every rule, only how a move
// decides the game and how the computer weighs a four differ.

// What happens in a game, told as it happens: the main window draws and lists it, tests record
// it, a player without a window hears nothing. Each event comes once the engine's state is final
// for it, so a listener may read the engine (the stone stands, the turn has passed, a five is
// collected). The engine reports; the words the player reads are the window's.
class GameListener {
  public:
    // A new game: the board is empty (ResetTables).
    virtual void GameStarted() = 0;
    // A stone of `side` now stands on the cell (Tahni, and each stone of SetUp).
    virtual void MovePlayed(Side side, BoardCell cell) = 0;
    // The move just reported decided the game: kCrossWon or kCircleWon by a five, whose stones
    // are collected by now (WinCols, WinRows, WinSide), or kDrawn. Only Tahni decides with this
    // event; a position SetUp gives is judged after its last stone is reported, and may be over
    // without it.
    virtual void GameDecided(GameResult result) = 0;
    // The last stone, of `side` on the cell, is off the board again (TakeBack); a game it
    // decided is open again.
    virtual void MoveTakenBack(Side side, BoardCell cell) = 0;

  protected:
    ~GameListener() = default;
};

// A listener that hears nothing, for players without a window; a listener that hears only some
// of it derives from this one.
class SilentListener : public GameListener {
  public:
    void GameStarted() override {}
    void MovePlayed(Side, BoardCell) override {}
    void GameDecided(GameResult) override {}
    void MoveTakenBack(Side, BoardCell) override {}
};

// The whole game state. One engine lives as long as the program: a new game is ResetTables,
// never a new engine, because the random generator must carry over from game to game.
//
// The random generator is never rewound or reseeded: neither a new game nor taking moves back
// touches it, and a hint only works on a copy of it. So the same presses, take-backs and hints
// give the same game in every run, but after a take back the computer may answer the same move
// differently than the first time.
class GameEngine {
  public:
    static constexpr std::array<std::int32_t, 6> LineWeights{0, 4, 20, 100, 500, 0};
    static constexpr std::array<char, 3> PlayerSymbols{'?', 'X', '0'};  // the circle is a zero

    // Directions in the order a move processes them; a winning five names its direction.
    enum Direction : int { kHorizontal = 1, kDiagonal = 2, kAntiDiagonal = 3, kVertical = 4 };

    static constexpr Side Protihrac(Side side) { return side == kCross ? kCircle : kCross; }

    // The listener must outlive the engine.
    explicit GameEngine(GameListener& listener);
    GameEngine(const GameEngine&) = delete;
    GameEngine& operator=(const GameEngine&) = delete;

    // Starts a new game on a boardSize x boardSize board (brought into 5..26 first), cross to
    // move, under the given rules, and reports it. Clears only the cells and windows of the new
    // board; the random generator is left alone.
    void ResetTables(int boardSize, GameRules rules = {});

    // Whether Tahni would accept the cell: on the board, empty, and the game not decided.
    bool CanPlay(int column, int row) const;

    // Plays a stone of SideToMove on the cell and decides the game; reports the move, and then
    // the result if the move decided the game. A cell CanPlay refuses is ignored (returns
    // false), so no caller can write outside the board.
    bool Tahni(int column, int row);

    // Sets a given position up: the cells are played in turn like Tahni, crosses and circles
    // alternating, but the game is decided only once all of them stand, so their order does
    // not matter (under the exact-five rule a six may pass through five on the way). A position
    // that then holds a five or is drawn is over, with no winning five collected. The listener
    // hears the stones only, never a result. Returns false at the first cell CanPlay refuses,
    // with the stones before it placed (TakeBack removes them one by one).
    bool SetUp(std::span<const BoardCell> stones);

    // Takes the last stone back: the board, the tables, SideToMove, the move count and the
    // result become exactly what playing the remaining moves on a new board gives, and a game
    // the stone decided is open again (what remains of a SetUp position is judged as SetUp
    // judges it); then the take back is reported. The random generator is not rewound, and the
    // last win's stones (WinCols, WinRows, WinSide) stay, as after a new game: they are read
    // only while a five blinks. Returns false, and does nothing, when there is no stone to take
    // back. Allocates nothing.
    bool TakeBack();

    // The computer's choice for SideToMove: the empty cell with the highest
    // opponent's score + own score * (aggressiveness + 16) / 16 + RandomBelow(4).
    // Draws one random number per empty cell, in column-major scan order.
    // Under the exact-five rule the one-move look also sees what a stone would make: an exact
    // five of its own comes first, then blocking the opponent's exact five, and a four that
    // could only grow into six or more counts for nothing.
    BoardCell NajdiTah(int aggressiveness);

    // The cell NajdiTah would choose now, worked out on a copy of the random generator: the
    // engine is left exactly as it was, so a game goes on as if no hint had been asked for.
    BoardCell Hint(int aggressiveness) const;

    // A number in 0..n-1 from the game's linear congruential generator (n >= 1).
    std::uint32_t RandomBelow(std::uint32_t n);

    int BoardSize() const { return boardSize_; }
    const GameRules& Rules() const { return rules_; }
    bool BoardFull() const { return stoneCount_ == boardSize_ * boardSize_; }
    Side Cells(int column, int row) const { return cells_[column][row]; }
    // The side's stones in the window of five cells from the key cell on in the direction
    // (1..4, see Direction): for the anti-diagonal the key cell is the window's top-right end,
    // for the others its top or left end. Keys of windows that do not fit the board hold 0.
    int LineCounts(int direction, int keyColumn, int keyRow, Side side) const {
        return lineCounts_[direction - 1][keyColumn][keyRow][side - 1];
    }
    std::int32_t CellScores(int column, int row, Side side) const {
        return cellScores_[column][row][side - 1];
    }
    Side SideToMove() const { return sideToMove_; }
    bool GameOver() const { return gameOver_; }
    // How the game stands: open, won by a side (a five made by Tahni, or standing in a position
    // SetUp gave) or drawn.
    GameResult Result() const { return result_; }
    // The stones in the order they were played since the last ResetTables; crosses first, the
    // sides alternating.
    std::span<const BoardCell> Moves() const {
        return {moves_.data(), static_cast<std::size_t>(stoneCount_)};
    }
    std::int32_t LiveLineCount() const { return liveLineCount_; }
    std::uint32_t RandomState() const { return randomState_; }

    // The last win's five stones, i = 1..5: entry 1 is the far end of the run in the step
    // direction, the others go back from it. Kept until the next win overwrites them.
    int WinCols(int i) const { return winCols_[i - 1]; }
    int WinRows(int i) const { return winRows_[i - 1]; }
    Side WinSide() const { return winSide_; }

  private:
    using CountPair = std::array<std::uint8_t, 2>;        // side 1 first
    using ScorePair = std::array<std::int32_t, 2>;        // side 1 first
    static constexpr int kTableSize = kMaxBoardSize + 1;  // index 0 is never used

    // Raises a window's count for one more stone; true when the window is now complete.
    bool Pridej(std::uint8_t& count);
    // What one more stone of the mover in a window changes on each of the window's cells.
    struct ScoreChange {
        std::int32_t mover;
        std::int32_t other;
    };
    static ScoreChange Obnov(int moverCount, int otherCount);
    // Brings the tables up to date for a stone of the side to move and stores it; returns the
    // first direction in which a window became complete, 0 if none did.
    int PlaceStone(int column, int row);
    // Undoes PlaceStone for the last stone played.
    void RemoveLastStone();
    // Decides a position given whole (SetUp, TakeBack): over when a five stands or it is drawn.
    void DecidePosition();
    // The direction of the five the stone on the cell has made under the rules, 0 for none.
    int WinningDirection(int column, int row, int completeWindowDirection) const;
    bool MakesFive(int runLength) const;
    bool FiveStandsFor(Side side) const;
    bool IsDrawn() const;
    // Consecutive stones of the side from the cell one step on, the cell itself not counted.
    int StonesAlong(int column, int row, int stepColumn, int stepRow, Side side) const;
    // How long the side's run through the cell is with a stone of the side there.
    int RunThrough(int column, int row, int direction, Side side) const;

    // What one more stone of a side on an empty cell would make, under the exact-five rule.
    struct FiveOutlook {
        bool exactFive = false;
        std::int32_t overlineWeight = 0;  // the fours through the cell that would become six+
    };
    FiveOutlook LookForFives(int column, int row, Side side) const;
    // The choice for SideToMove, drawing its random numbers from `randomState`.
    template <bool kExactFive>
    BoardCell Choose(int aggressiveness, std::uint32_t& randomState) const;
    static std::uint32_t NextRandomBelow(std::uint32_t& randomState, std::uint32_t n);

    void CollectWinningFive(int column, int row, int direction);
    bool HoldsStoneOf(int column, int row, Side side) const;

    GameListener& listener_;
    int boardSize_ = kMaxBoardSize;
    GameRules rules_;
    int stoneCount_ = 0;

    std::uint8_t cells_[kTableSize][kTableSize] = {};
    CountPair lineCounts_[4][kTableSize][kTableSize] = {};  // by direction - 1
    ScorePair cellScores_[kTableSize][kTableSize] = {};
    Side sideToMove_ = kNoSide;
    bool gameOver_ = false;
    std::int32_t liveLineCount_ = 0;
    GameResult result_ = GameResult::kOpen;
    // The stones up to here may have been placed by SetUp; every later one was played by Tahni.
    int setUpStones_ = 0;

    std::array<std::uint8_t, 5> winCols_{};
    std::array<std::uint8_t, 5> winRows_{};
    Side winSide_ = kNoSide;

    std::uint32_t randomState_ = 0;

    // The stones played, for taking them back: entries 0..stoneCount_ - 1 are valid.
    std::array<BoardCell, kMaxBoardSize * kMaxBoardSize> moves_{};
};

}  // namespace zeltrin
