/*
 * Takes gomoku games from a GameRecord to SGF text, back to a record and onto an engine's board,
 * and checks each stage. Cells are named as in the move list and turned into the moves of an
 * expected record. Writing is compared with exact text, reading with a record or with the error's
 * kind and message, and replaying with the state in which the engine and its listener end. Tables
 * of cases run in loops, with a trace that names the failing one.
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

// Builds nesting too deep to spell out in a case; a count of zero gives an empty string.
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

// A move is two letters, column then row, with a = 1 and no letter skipped: K10 is column 11, row
// 10, so it becomes kj, and J9 becomes ji. Crosses are B and circles W, so a cross win is written
// B+.
TEST(WriteGameRecord, WritesSgfAsGomokuProgramsDo) {
    const GameRecord record{19, Cells({"J10", "K10", "A1", "S19", "J9"}), GameResult::kCrossWon};
    EXPECT_EQ(WriteGameRecord(record, {"2024-06-11", "Zeltrin", "1.0.0"}),
              "(;FF[4]GM[4]SZ[19]CA[UTF-8]AP[Zeltrin:1.0.0]DT[2024-06-11]RE[B+]\n"
              ";B[jj] ;W[kj] ;B[aa] ;W[ss] ;B[ji]\n"
              ")\n");
    // An empty version also leaves out the colon after the name, so the only colon in AP is the
    // escaped one that belongs to the name.
    EXPECT_EQ(WriteGameRecord({5, {}, GameResult::kOpen}, {"", "A]p:p\\", ""}),
              "(;FF[4]GM[4]SZ[5]CA[UTF-8]AP[A\\]p\\:p\\\\]\n)\n")
        << "no date, no result, and the application's name escaped";
}

TEST(GameRecord, WrittenGamesReadBackTheSame) {
    std::vector<BoardCell> manyMoves;  // 26 x 26, ten moves a line for several lines
    // Columns 1, 3 and so on to 25 give 13 crosses on row 1 and 13 circles on row 26, so the 26
    // moves need three lines of text.
    for (int column = 1; column <= kMaxBoardSize; column += 2) {
        manyMoves.push_back({column, 1});
        manyMoves.push_back({column, kMaxBoardSize});
    }
    // The record that starts with Z26 claims a circle win after two circles, so it reads back the
    // same only if the result is taken from RE and not worked out from the moves.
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
        EXPECT_EQ(ReadGameRecord(text), record);
    }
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
        // None of the games has size 7, so the records can match only if the replay takes the
        // board size from the record.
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
    // The first child is followed at each branch: the variation case yields E5, F6 and G7 and
    // passes over B[aa], W[dd] and B[cc]. The cases with 200000 nested parentheses need a reader
    // that doesn't recurse once per level, both on the main line and while it skips a side line.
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
        ASSERT_NO_THROW(record = ReadGameRecord(c.text));
        // The extra parentheses keep the macro from splitting the braced initialiser at its
        // commas.
        EXPECT_EQ(record, (GameRecord{c.size, Cells(c.moves), c.result}));
    }
}

TEST(ReadGameRecord, RefusesWhatTheGameCannotPlayWithAMessageForThePlayer) {
    struct Case {
        std::string text;
        RecordProblem problem;
        const char* message;  // nullptr: the general one for the problem is enough
    };
    constexpr const char* kNotSgf = "Soubor není záznam hry ve formátu SGF, nebo je poškozený";
    // On 15 x 15, pa is column 16, and on 19 x 19, tt is column 20, row 20. Go records may use tt
    // or an empty value for a pass, but here both are refused as off the board. The last text is
    // well formed and 12 bytes longer than kMaxRecordBytes, so only its length can be the reason
    // to refuse it.
    const Case cases[] = {
        {"", RecordProblem::kNotSgf, kNotSgf},
        {"X J10\r\n0 K10\r\n", RecordProblem::kNotSgf, kNotSgf},
        {"(B[aa])", RecordProblem::kNotSgf, nullptr},
        {"(;SZ[15];B[hh]", RecordProblem::kNotSgf, nullptr},
        {"(;SZ[15];B[hh)", RecordProblem::kNotSgf, nullptr},
        {"(;SZ[15]C[\\", RecordProblem::kNotSgf, nullptr},
        {"(;SZ[15];B)", RecordProblem::kNotSgf, nullptr},
        {"(;SZ[15];1[aa])", RecordProblem::kNotSgf, nullptr},
        {"(;GM[1]SZ[19];B[aa])", RecordProblem::kNotGomoku,
         "Soubor je záznam jiné hry než piškvorek (GM[1])"},
        {"(;GM[four])", RecordProblem::kNotGomoku, nullptr},
        {"(;SZ[4])", RecordProblem::kBoardSize,
         "Záznam hry má desku SZ[4]; hra umí jen čtvercové desky od 5 × 5 do 26 × 26"},
        {"(;SZ[27])", RecordProblem::kBoardSize, nullptr},
        {"(;SZ[99999999999])", RecordProblem::kBoardSize, nullptr},
        {"(;SZ[19:15])", RecordProblem::kBoardSize, nullptr},
        {"(;SZ[])", RecordProblem::kBoardSize, nullptr},
        {"(;SZ[15]AB[aa][bb];W[cc])", RecordProblem::kSetUpStones, nullptr},
        {"(;SZ[15];B[aa];W[pa])", RecordProblem::kMoveOffBoard,
         "Tah č. 2 (0 P1) neleží na desce 15 × 15"},
        {"(;SZ[15];B[])", RecordProblem::kMoveOffBoard, "Tah č. 1 (B[]) neleží na desce 15 × 15"},
        {"(;SZ[19];B[tt])", RecordProblem::kMoveOffBoard, nullptr},
        {"(;SZ[15];B[A1])", RecordProblem::kMoveOffBoard, nullptr},
        {"(;SZ[15];B[hhh])", RecordProblem::kMoveOffBoard, nullptr},
        {"(;SZ[15];B[hh];W[ii];B[hh])", RecordProblem::kMoveOntoStone,
         "Tah č. 3 (X H8) jde na pole, kde už kámen stojí"},
        {"(;SZ[15];W[hh])", RecordProblem::kMovesOutOfOrder,
         "Tah č. 1 (0 H8) hraje kolečko, ale první tah patří křížku (B)"},
        {"(;SZ[15];B[hh];W[ii];W[jj])", RecordProblem::kMovesOutOfOrder,
         "Tah č. 3 (0 J10) hraje stejná strana jako tah před ním"},
        {"(;SZ[15];B[hh][ii])", RecordProblem::kMovesOutOfOrder, nullptr},
        {"(;SZ[15]C[" + std::string(kMaxRecordBytes, ' ') + "])", RecordProblem::kTooBig,
         "Soubor je na záznam hry příliš velký (víc než 1 MiB)"},
    };
    for (const Case& c : cases) {
        // The oversized text would otherwise put over a megabyte into a failure message.
        SCOPED_TRACE(c.text.substr(0, 40));
        try {
            // A normal return reaches ADD_FAILURE, which lets the remaining cases run. An
            // exception of another type isn't caught here and fails the whole test.
            ReadGameRecord(c.text);
            ADD_FAILURE() << "read";
        } catch (const GameRecordError& error) {
            EXPECT_EQ(error.Problem(), c.problem);
            if (c.message != nullptr) {
                EXPECT_STREQ(error.what(), c.message);
            }
        }
    }
}

TEST(ReplayRecord, StopsWhereTheGameIsDecided) {
    struct Case {
        const char* name;
        GameRecord record;
        int placed;
        GameResult result;
        const char* lastLine;
    };
    // A3 and A4 are free in the drawn game, so they are left out because the game is over, not
    // because a stone is in the way.
    std::vector<std::string_view> pastTheDraw = kDrawnSmallGame;
    pastTheDraw.insert(pastTheDraw.end(), {"A3", "A4"});
    // The first record is marked open, yet the engine must report a cross win, since its result
    // comes from the stones: nine moves complete A1 to E1, and S19 and S1 are left out. In the
    // last case the replay stops at the second A1 instead of skipping it, so C1 is left out too,
    // though it is free.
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
        // Leaves the engine in the middle of another game, whose stones would show in the move
        // count below if the replay kept them.
        ASSERT_TRUE(PlayNamed(engine, {"J10", "K10"}));
        const int clearsBefore = listener.clears;

        const ReplayOutcome outcome = ReplayRecord(engine, c.record);
        EXPECT_EQ(outcome.placed, c.placed);
        EXPECT_EQ(outcome.leftOut, static_cast<int>(c.record.moves.size()) - c.placed);
        EXPECT_EQ(engine.BoardSize(), c.record.boardSize);
        EXPECT_EQ(engine.Result(), c.result);
        EXPECT_EQ(engine.Moves().size(), static_cast<std::size_t>(c.placed));
        EXPECT_EQ(listener.clears, clearsBefore + 1) << "a new game for the record";
        EXPECT_EQ(listener.lines.back(), c.lastLine);
    }
}

}  // namespace
}  // namespace zeltrin
