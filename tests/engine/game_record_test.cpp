/*
 * Turns games into SGF text, reads SGF text back into records, and replays records on an engine.
 * The tests go round this path in parts and as a whole: a game is played, recorded, written, read
 * and replayed, and must come out equal. The reader judges the text alone and throws a fault with
 * the move and cell at which it gave up. Whether the game was already decided shows only in the
 * replay, which stops there and counts the moves left out.
 */
#include "engine/game_record.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/game_control.h"
#include "engine/record_replay.h"
#include "recording_listener.h"

namespace zeltrin {

// Failures show the record as its file would.
void PrintTo(const GameRecord& record, std::ostream* out) {
    *out << WriteGameRecord(record, {});
}

namespace {

std::vector<BoardCell> Cells(const std::vector<std::string_view>& names) {
    std::vector<BoardCell> cells;
    for (std::string_view name : names) {
        cells.push_back(CellNamed(name));
    }
    return cells;
}

std::string Repeated(std::string_view text, int times) {
    std::string repeated;
    for (int i = 0; i < times; ++i) {
        repeated += text;
    }
    return repeated;
}

// The 5 x 5 game that is drawn by its 13th move, A1.
const std::vector<std::string_view> kDrawnSmallGame{"B3", "A2", "C5", "B4", "D2", "C1", "E4",
                                                    "D5", "E5", "E3", "C3", "B2", "A1"};

TEST(WriteGameRecord, WritesSgfAsGomokuProgramsDo) {
    const GameRecord record{19, Cells({"J10", "K10", "A1", "S19", "J9"}), GameResult::kCrossWon};
    // A cell is written as two letters, column then row, counted from a: J9 is column 10 and row
    // 9, so "ji". The cross is SGF's black and the circle its white, and the cross's win becomes
    // RE[B+].
    EXPECT_EQ(WriteGameRecord(record, {"2024-06-11", "Zeltrin", "1.0.0"}),
              "(;FF[4]GM[4]SZ[19]CA[UTF-8]AP[Zeltrin:1.0.0]DT[2024-06-11]RE[B+]\n"
              ";B[jj] ;W[kj] ;B[aa] ;W[ss] ;B[ji]\n"
              ")\n");
    EXPECT_EQ(WriteGameRecord({5, {}, GameResult::kOpen}, {"", "A]p:p\\", ""}),
              "(;FF[4]GM[4]SZ[5]CA[UTF-8]AP[A\\]p\\:p\\\\]\n)\n")
        << "no date, no result, and the application's name escaped";
}

TEST(GameRecord, WrittenGamesReadBackTheSame) {
    std::vector<BoardCell> manyMoves;  // 26 x 26, ten moves a line for several lines
    // Columns 1, 3 and so on up to 25 are 13 columns with two moves each, 26 moves in all. At ten
    // moves a line they take three lines, the last with six.
    for (int column = 1; column <= kMaxBoardSize; column += 2) {
        manyMoves.push_back({column, 1});
        manyMoves.push_back({column, kMaxBoardSize});
    }
    const GameRecord records[] = {
        {19, Cells({"A1", "A19", "B1", "C19", "C1", "E19", "D1", "G19", "E1"}),
         GameResult::kCrossWon},
        {5, Cells(kDrawnSmallGame), GameResult::kDrawn},
        {kMaxBoardSize, manyMoves, GameResult::kOpen},
        {kMaxBoardSize, Cells({"Z26", "A1", "Z1", "A26"}), GameResult::kCircleWon},
        {kBoardSizeRange.min, {}, GameResult::kOpen},
    };
    for (const GameRecord& record : records) {
        const std::string text = WriteGameRecord(record, {"2024-06-11", "Zeltrin", "1.0.0"});
        SCOPED_TRACE(text);
        // The result is compared as written, not worked out from the stones: the game of four
        // corner moves comes back as won by the circle although it holds no five.
        EXPECT_EQ(ReadGameRecord(text), record);
    }
}

// A review's marks beside the moves, as SGF editors read them: the mark, the evaluation, who
// stands better, the comment, and the better line as a variation beside the move.
TEST(WriteGameRecord, WritesAnnotationsAndVariationsBesideTheirMoves) {
    GameRecord record{15, Cells({"H8", "A1", "I8", "O1", "J8", "A15", "C3"}), GameResult::kOpen};
    // Listed out of order on purpose for the test: the move number decides where an annotation
    // goes. Move 9 does not exist in a game of seven moves, and its annotation must vanish from
    // the text.
    record.annotations = {
        {.moveNumber = 7,
         .mark = MoveAnnotation::Mark::kBad,
         .value = -0.5,
         .comment = "Promarněná výhra [G8]",
         .variation = Cells({"G8", "F8", "K8"}),
         .variationComment = "Lepší"},
        {.moveNumber = 6,
         .mark = MoveAnnotation::Mark::kVeryBad,
         .value = 299.97,
         .betterSide = kCross,
         .clearly = true,
         .variation = Cells({"G8"})},
        {.moveNumber = 2, .mark = MoveAnnotation::Mark::kDoubtful, .value = 5.3},
        {.moveNumber = 5, .mark = MoveAnnotation::Mark::kGood, .betterSide = kCircle},
        {.moveNumber = 9, .comment = "no such move"},
    };
    // A branch opens at a move that has a better line: the game goes on in the first bracket and
    // the better line follows in the second, starting with the side that made the move. Move 6 is
    // the circle's, so G8 becomes W[gh]; move 7 is the cross's, so G8, F8, K8 alternate B, W, B. A
    // clear advantage turns GB[1] into GB[2]. In a comment only the closing bracket is escaped.
    EXPECT_EQ(WriteGameRecord(record, {}),
              "(;FF[4]GM[4]SZ[15]CA[UTF-8]AP[Zeltrin]\n"
              ";B[hh] ;W[aa]DO[]V[5.3] ;B[ih] ;W[oa] ;B[jh]TE[1]GW[1]\n"
              "(;W[ao]BM[2]V[299.97]GB[2]\n"
              "(;B[cc]BM[1]V[-0.5]C[Promarněná výhra [G8\\]]\n"
              ")\n"
              "(;B[gh]C[Lepší] ;W[fh] ;B[kh])\n"
              ")\n"
              "(;W[gh])\n"
              ")\n");
}

// An annotated game reads back as the game alone: its main line, its size, its result.
TEST(GameRecord, AnnotatedGamesReadBackAsTheSameGame) {
    GameRecord record{19, Cells(kDrawnSmallGame), GameResult::kCircleWon};
    for (int move = 1; move <= static_cast<int>(record.moves.size()); move += 2) {
        // The odd moves 1 to 13 get a side line, so the main line ends seven branches deep. The
        // comments hold the characters SGF itself is built from, which would end a value or a
        // branch early if they were not escaped.
        record.annotations.push_back({.moveNumber = move,
                                      .mark = MoveAnnotation::Mark::kBad,
                                      .value = -move * 1.25,
                                      .betterSide = kCircle,
                                      .comment = "] \\ ( ) ; [",
                                      .variation = Cells({"S19", "S18", "S17"}),
                                      .variationComment = "a ] b"});
    }
    const std::string text = WriteGameRecord(record, {"2024-06-11", "Zeltrin", "1.0.0"});
    SCOPED_TRACE(text);
    EXPECT_EQ(ReadGameRecord(text), (GameRecord{record.boardSize, record.moves, record.result}));
}

TEST(GameRecord, AGamePlayedSavedAndOpenedIsTheSameGame) {
    for (int size : {5, 19, 26}) {
        SilentListener listener;
        GameEngine played(listener);
        played.ResetTables(size);
        GameControl(played).PlayComputerAloneGame(4);
        const GameRecord record = RecordOfGame(played);
        ASSERT_NE(record.result, GameResult::kOpen);

        GameEngine opened(listener);
        // Starts on another board size, so the replay has to take the size from the record and
        // cannot pass by finding a fitting board already there.
        opened.ResetTables(7);
        const ReplayOutcome outcome =
            ReplayRecord(opened, ReadGameRecord(WriteGameRecord(record, {})));
        EXPECT_EQ(outcome.placed, static_cast<int>(record.moves.size()));
        EXPECT_EQ(outcome.leftOut, 0);
        EXPECT_EQ(RecordOfGame(opened), record);
        EXPECT_EQ(opened.RandomState(), 0u) << "opening a game draws no random number";
    }
}

TEST(ReadGameRecord, ReadsTheMainLineOfWhatOtherProgramsWrite) {
    struct Case {
        const char* name;
        std::string text;
        int size;
        std::vector<std::string_view> moves;
        GameResult result = GameResult::kOpen;
    };
    // The main line takes the first branch at every fork: E5, then F6 over D4, then G7 over A1.
    // Old property names count by their capitals alone, GaMe as GM and SiZe as SZ. A size may
    // follow a move in the same node, so moves cannot be checked against the board until the size
    // is known. The deep nestings would exhaust the call stack of a reader that called itself for
    // each bracket.
    const Case cases[] = {
        {"plain", "(;GM[4]SZ[15];B[hh];W[ih])", 15, {"H8", "I8"}},
        {"no GM: taken for gomoku, no SZ: the gomoku board", "(;B[hh])", 15, {"H8"}},
        {"spaces, line ends and a byte order mark",
         "\xEF\xBB\xBF  (\r\n ; FF [4] GM[4]\tSZ[ 7 ]\n;B [aa]\n;\nW[gg]  )\n",
         7,
         {"A1", "G7"}},
        {"rectangular size form", "(;SZ[6:6];B[ff])", 6, {"F6"}},
        {"small letters in old property names", "(;GaMe[4]SiZe[9];B[ii])", 9, {"I9"}},
        {"escaped brackets and parentheses in a comment",
         "(;SZ[9]C[a \\] (;W[aa\\]) \\\\];B[bb]C[)(];W[cc])",
         9,
         {"B2", "C3"}},
        {"results", "(;SZ[9]RE[W+R];B[aa];W[bb])", 9, {"A1", "B2"}, GameResult::kCircleWon},
        {"a draw", "(;SZ[9]RE[Draw])", 9, {}, GameResult::kDrawn},
        {"an unknown result", "(;SZ[9]RE[?])", 9, {}},
        {"the first variation wherever the game branches",
         "(;SZ[9];B[ee](;W[ff](;B[gg])(;B[aa]))(;W[dd];B[cc]))",
         9,
         {"E5", "F6", "G7"}},
        {"the first game of a collection", "(;SZ[9];B[ee])(;SZ[5];B[aa])", 9, {"E5"}},
        {"a move in the root node, before the size", "(;B[ii]SZ[9])", 9, {"I9"}},
        {"a main line nested far deeper than any stack could follow",
         "(;SZ[9]" + Repeated("(;", 200000) + "B[aa]" + std::string(200000, ')') + ")",
         9,
         {"A1"}},
        {"a side line nested as deep",
         "(;SZ[9](;B[aa])" + Repeated("(;", 200000) + std::string(200000, ')') + ")",
         9,
         {"A1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameRecord record;
        // The record is declared outside because the macro runs its statement in a scope of its
        // own. An unexpected fault is then reported under the name of its case.
        ASSERT_NO_THROW(record = ReadGameRecord(c.text));
        EXPECT_EQ(record, (GameRecord{c.size, Cells(c.moves), c.result}));
    }
}

TEST(ReadGameRecord, RefusesWhatTheGameCannotPlayAndSaysWhere) {
    struct Case {
        std::string text;
        RecordFault fault;
    };
    const RecordFault notSgf{};
    // Builds the fault of a move that was understood but cannot be played. A pass has no cell and
    // is given an empty one.
    const auto move = [](RecordProblem problem, int number, Side side, BoardCell cell,
                         int boardSize = 15) {
        return RecordFault{.problem = problem,
                           .moveNumber = number,
                           .side = side,
                           .cell = cell,
                           .boardSize = boardSize};
    };
    // The first fault in the order of the game is reported: W[hhh] is named as move 2 although
    // B[x] after it is malformed too. Sizes are reported as the text had them, even 99999999999,
    // which is too large for a 32-bit int. In B[hh][ii] the second value counts as move 2, again
    // by the cross, and so breaks the order. W[pa] names column 16, one past a board of 15.
    const Case cases[] = {
        {"", notSgf},
        {"X J10\r\n0 K10\r\n", notSgf},
        {"(B[aa])", notSgf},
        {"(;SZ[15];B[hh]", notSgf},
        {"(;SZ[15];B[hh)", notSgf},
        {"(;SZ[15]C[\\", notSgf},
        {"(;SZ[15];B)", notSgf},
        {"(;SZ[15];1[aa])", notSgf},
        {"(;GM[1]SZ[19];B[aa])", {.problem = RecordProblem::kNotGomoku, .value = "1"}},
        {"(;GM[four])", {.problem = RecordProblem::kNotGomoku, .value = "four"}},
        {"(;SZ[4])", {.problem = RecordProblem::kBoardSize, .value = "4"}},
        {"(;SZ[27])", {.problem = RecordProblem::kBoardSize, .value = "27"}},
        {"(;SZ[99999999999])", {.problem = RecordProblem::kBoardSize, .value = "99999999999"}},
        {"(;SZ[19:15])", {.problem = RecordProblem::kBoardSize, .value = "19:15"}},
        {"(;SZ[])", {.problem = RecordProblem::kBoardSize}},
        {"(;SZ[15]AB[aa][bb];W[cc])", {.problem = RecordProblem::kSetUpStones}},
        // A pass, as FF[4] writes it and as "tt" on a board of 19 or less.
        {"(;SZ[15];B[])", move(RecordProblem::kPass, 1, kCross, {})},
        {"(;SZ[19];B[jj];W[tt])", move(RecordProblem::kPass, 2, kCircle, {}, 19)},
        {"(;SZ[5];B[tt])", move(RecordProblem::kPass, 1, kCross, {}, 5)},
        {"(;SZ[15];B[aa];W[])", move(RecordProblem::kPass, 2, kCircle, {})},
        {"(;SZ[15];B[A1])",
         {.problem = RecordProblem::kMoveNotACell,
          .moveNumber = 1,
          .side = kCross,
          .value = "A1",
          .boardSize = 15}},
        {"(;SZ[15];B[hh];W[hhh];B[x])",
         {.problem = RecordProblem::kMoveNotACell,
          .moveNumber = 2,
          .side = kCircle,
          .value = "hhh",
          .boardSize = 15}},
        {"(;SZ[15];B[aa];W[pa])", move(RecordProblem::kMoveOffBoard, 2, kCircle, {16, 1})},
        {"(;SZ[20];B[zz])", move(RecordProblem::kMoveOffBoard, 1, kCross, {26, 26}, 20)},
        {"(;SZ[15];B[hh];W[ii];B[hh])", move(RecordProblem::kMoveOntoStone, 3, kCross, {8, 8})},
        {"(;SZ[15];W[hh])", move(RecordProblem::kMovesOutOfOrder, 1, kCircle, {8, 8})},
        {"(;SZ[15];B[hh];W[ii];W[jj])",
         move(RecordProblem::kMovesOutOfOrder, 3, kCircle, {10, 10})},
        {"(;SZ[15];B[hh][ii])", move(RecordProblem::kMovesOutOfOrder, 2, kCross, {9, 9})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 40));
        try {
            ReadGameRecord(c.text);
            // Reached only when nothing was thrown, so a text that reads without complaint fails
            // its case. An exception of another type is not caught here and fails the test.
            ADD_FAILURE() << "read";
        } catch (const GameRecordError& error) {
            EXPECT_EQ(error.Problem(), c.fault.problem);
            EXPECT_EQ(error.Fault(), c.fault);
            EXPECT_STRNE(error.what(), "");
        }
    }
}

TEST(ReadGameRecord, TtIsACellOnBoardsLargerThan19) {
    // The letter t is the twentieth, so "tt" is a pass only where no cell T20 exists.
    EXPECT_EQ(ReadGameRecord("(;SZ[20];B[tt])"), (GameRecord{20, {{20, 20}}, GameResult::kOpen}));
}

TEST(ReplayRecord, StopsWhereTheGameIsDecided) {
    struct Case {
        const char* name;
        GameRecord record;
        int placed;
        GameResult result;
        const char* lastLine;
    };
    std::vector<std::string_view> pastTheDraw = kDrawnSmallGame;
    pastTheDraw.insert(pastTheDraw.end(), {"A3", "A4"});
    // Each record ends with two moves too many, so leftOut is 2 in all three cases: 11 - 9, 15 -
    // 13 and 4 - 2. In the last one the second A1 stops the replay, and C1 is left out with it
    // although its cell is free; skipping only the bad move would change whose stone C1 is.
    const Case cases[] = {
        {"played on after a five",
         {19, Cells({"A1", "A19", "B1", "C19", "C1", "E19", "D1", "G19", "E1", "S19", "S1"}),
          GameResult::kOpen},
         9,
         GameResult::kCrossWon,
         "X vyhrál!"},
        {"played on after nobody can make five",
         {5, Cells(pastTheDraw)},
         13,
         GameResult::kDrawn,
         "remíza"},
        {"a record that would fill a cell twice",
         {5, Cells({"A1", "B1", "A1", "C1"})},
         2,
         GameResult::kOpen,
         "0 B1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingListener listener;
        GameEngine engine(listener);
        engine.ResetTables(19);
        // Two stones from another game, on a larger board, must be gone after the replay; the move
        // count below would show them.
        ASSERT_TRUE(PlayNamed(engine, {"J10", "K10"}));
        const int clearsBefore = listener.clears;

        const ReplayOutcome outcome = ReplayRecord(engine, c.record);
        EXPECT_EQ(outcome.placed, c.placed);
        EXPECT_EQ(outcome.leftOut, static_cast<int>(c.record.moves.size()) - c.placed);
        EXPECT_EQ(engine.BoardSize(), c.record.boardSize);
        EXPECT_EQ(engine.Result(), c.result);
        EXPECT_EQ(engine.Moves().size(), static_cast<std::size_t>(c.placed));
        // Exactly one more clear: the replay starts a single game, whatever size the board had
        // before.
        EXPECT_EQ(listener.clears, clearsBefore + 1) << "a new game for the record";
        EXPECT_EQ(listener.lines.back(), c.lastLine);
    }
}

}  // namespace
}  // namespace zeltrin
