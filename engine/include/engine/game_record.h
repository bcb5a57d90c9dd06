#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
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
struct GameRecord {
    // SGF gives gomoku no default board; a file without SZ is taken to be played on the
    // classic gomoku board.
    static constexpr int kDefaultBoardSize = 15;

    int boardSize = kDefaultBoardSize;
    std::vector<BoardCell> moves;
    GameResult result = GameResult::kOpen;  // as stated in the file (RE), not as replayed

    friend bool operator==(const GameRecord&, const GameRecord&) = default;
};

// What a written record names besides the game.
struct RecordInfo {
    std::string date;  // DT: "YYYY-MM-DD", the day the game was saved; empty for none
    std::string application = "Zeltrin";
    std::string version;  // empty: AP names the application alone
};

// Files larger than this are refused unread: the longest game fills 26 x 26 cells, a few
// kilobytes, so a megabyte leaves room for any comments and variations a real file carries.
inline constexpr std::size_t kMaxRecordBytes = std::size_t{1} << 20;

// Why a file could not be opened as a game.
enum class RecordProblem : std::uint8_t {
    kNotSgf,           // not an SGF game tree, or a broken one
    kNotGomoku,        // GM names another game
    kBoardSize,        // SZ is no square board of 5..26
    kSetUpStones,      // AB / AW / AE: a position set up by hand, which this game cannot play
    kMoveOffBoard,     // a move outside the board, or a pass
    kMoveOntoStone,    // a move onto an occupied cell
    kMovesOutOfOrder,  // two moves of one side in a row, or the circle first
    kTooBig,           // larger than kMaxRecordBytes
    kUnreadable,       // the system could not read the file
    kDirectory,        // a folder
    kNotRegularFile,   // a pipe, a device or the like
};

// The error a game record raises; its text is the Czech message for the player, without the
// closing full stop that the error report adds.
class GameRecordError : public std::exception {
  public:
    GameRecordError(RecordProblem problem, std::string message)
        : problem_(problem), message_(std::move(message)) {}

    RecordProblem Problem() const noexcept { return problem_; }
    const char* what() const noexcept override { return message_.c_str(); }

  private:
    RecordProblem problem_;
    std::string message_;
};

// The error for a file larger than kMaxRecordBytes, the same whoever finds it out.
GameRecordError RecordTooBigError();

// The record as SGF text, lines ended by '\n'. The record is expected to be sound (its size in
// 5..26, its moves on the board, on empty cells).
std::string WriteGameRecord(const GameRecord& record, const RecordInfo& info);

// Reads the first game tree of an SGF text and its main line (the first variation wherever
// the tree branches). Unknown properties are skipped. Raises GameRecordError for anything the
// game cannot play; never reads past the text, and its work grows linearly with the text
// however deeply the variations nest.
GameRecord ReadGameRecord(std::string_view text);

}  // namespace zeltrin
