#pragma once

#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/game_engine.h"

namespace zeltrin {

// A game as a file keeps it: the board size, the moves in the order played (crosses first, the
// sides alternating) and the result the file states.
//
// Files are SGF as gomoku programs write them: "(;FF[4]GM[4]SZ[15]...;B[hh];W[ih]...)". Black is
// the cross and moves first; a move names the column and then the row by letters from "a", so
// "B[ab]" is the cross on A2 (column 1, row 2: rows count from the top, as on our board).
// What a review says of one move, written with the properties SGF editors show beside it.
struct MoveAnnotation {
    enum class Mark : std::uint8_t {
        kNone,
        kBad,       // BM[1]
        kVeryBad,   // BM[2]
        kDoubtful,  // DO[]
        kGood,      // TE[1]: a move that finds what wins
    };

    int moveNumber = 0;  // the move it is about, 1 for the game's first
    Mark mark = Mark::kNone;
    // V[]: the evaluation after the move, positive good for the crosses (SGF's black).
    std::optional<double> value{};
    // GB[] for the crosses, GW[] for the circles: who stands better after the move; [2] when
    // clearly (a win), else [1].
    Side betterSide = kNoSide;
    bool clearly = false;
    std::string comment{};  // C[], UTF-8
    // Played in place of the move, as a variation beside it: the better move and what follows,
    // the sides alternating from the move's own; its first node carries variationComment.
    std::vector<BoardCell> variation{};
    std::string variationComment{};

    friend bool operator==(const MoveAnnotation&, const MoveAnnotation&) = default;
};

struct GameRecord {
    // SGF gives gomoku no default board; a file without SZ is taken to be played on the
    // classic gomoku board.
    static constexpr int kDefaultBoardSize = 15;

    int boardSize = kDefaultBoardSize;
    std::vector<BoardCell> moves;
    GameResult result = GameResult::kOpen;  // as stated in the file (RE), not as replayed
    // Written with the moves they are about (at most one a move); never read back: a file
    // read holds the game alone, whatever comments and variations it carries.
    std::vector<MoveAnnotation> annotations{};

    friend bool operator==(const GameRecord&, const GameRecord&) = default;
};

// What a written record names besides the game.
struct RecordInfo {
    std::string date;  // DT: "YYYY-MM-DD", the day the game was saved; empty for none
    std::string application = "Zeltrin";
    std::string version;  // empty: AP names the application alone
};

// Why a text could not be read as a game the engine can play. The details of the fault say
// where; the words the player reads are the window's.
enum class RecordProblem : std::uint8_t {
    kNotSgf,           // not an SGF game tree, or a broken one
    kNotGomoku,        // GM names another game: value
    kBoardSize,        // SZ is no square board of 5..26: value
    kSetUpStones,      // AB / AW / AE: a position set up by hand, which this game cannot play
    kPass,             // a move that passes ("W[]", or "tt" on a board of 19 or less): the move
    kMoveNotACell,     // a move whose value names no cell ("A1", "hhh"): the move and value
    kMoveOffBoard,     // a move to a cell beyond the board: the move and boardSize
    kMoveOntoStone,    // a move onto an occupied cell: the move
    kMovesOutOfOrder,  // the circle first (move 1), or two moves of one side in a row: the move
};

// A record's fault with its details; fields a problem does not name keep their defaults.
struct RecordFault {
    RecordProblem problem = RecordProblem::kNotSgf;
    int moveNumber = 0;   // the move concerned, 1 for the first
    Side side = kNoSide;  // who plays it, by its property: B the cross, W the circle
    BoardCell cell{};     // where it goes, as the file names it (column and row from 1)
    std::string value{};  // the property's value as the file writes it (GM, SZ, a move)
    int boardSize = 0;    // the record's board

    friend bool operator==(const RecordFault&, const RecordFault&) = default;
};

// The error ReadGameRecord raises. Its what() names the problem in English for a log; the
// player's message is made from Fault().
class GameRecordError : public std::exception {
  public:
    explicit GameRecordError(RecordFault fault) : fault_(std::move(fault)) {}

    const RecordFault& Fault() const noexcept { return fault_; }
    RecordProblem Problem() const noexcept { return fault_.problem; }
    const char* what() const noexcept override;

  private:
    RecordFault fault_;
};

// The record as SGF text, lines ended by '\n'. The record is expected to be sound (its size in
// 5..26, its moves on the board, on empty cells, and so its annotations' variations). An
// annotation of a move the record does not hold is left out.
std::string WriteGameRecord(const GameRecord& record, const RecordInfo& info);

// Reads the first game tree of an SGF text and its main line (the first variation wherever
// the tree branches). Unknown properties are skipped. Raises GameRecordError for anything the
// game cannot play, at the first fault in the order of the checks: the game, the board size,
// set-up stones, then the moves in turn. Never reads past the text, and its work grows linearly
// with the text however deeply the variations nest.
GameRecord ReadGameRecord(std::string_view text);

}  // namespace zeltrin
