// Feeds arbitrary bytes to the game record reader: it must never crash or hang, may only fail
// with a GameRecordError whose fault names a move that exists where it names one, and whatever
// it reads must write back to the same record and replay through the engine, whose take backs
// must then lead to the empty board again.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/game_engine.h"
#include "engine/game_record.h"
#include "engine/record_replay.h"
#include "fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zeltrin;
    GameRecord record;
    try {
        record = ReadGameRecord(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const GameRecordError& error) {
        const RecordFault& fault = error.Fault();
        switch (fault.problem) {
            case RecordProblem::kPass:
            case RecordProblem::kMoveNotACell:
            case RecordProblem::kMoveOffBoard:
            case RecordProblem::kMoveOntoStone:
            case RecordProblem::kMovesOutOfOrder:
                Check(fault.moveNumber >= 1 && (fault.side == kCross || fault.side == kCircle));
                Check(kBoardSizeRange.Contains(fault.boardSize));
                break;
            default:
                Check(fault.moveNumber == 0);
                break;
        }
        if (fault.problem == RecordProblem::kMoveOffBoard) {
            Check(fault.cell.column > fault.boardSize || fault.cell.row > fault.boardSize);
        }
        return 0;
    }
    Check(kBoardSizeRange.Contains(record.boardSize));
    Check(ReadGameRecord(WriteGameRecord(record, {"2024-06-11", "Zeltrin", "1.0.0"})) == record);

    SilentListener listener;
    GameEngine engine(listener);
    const ReplayOutcome outcome = ReplayRecord(engine, record);
    Check(outcome.placed + outcome.leftOut == static_cast<int>(record.moves.size()));
    // A read record never puts a stone on another or off the board: only a decided game stops
    // the replay early.
    Check(outcome.leftOut == 0 || engine.GameOver());

    const int n = record.boardSize;
    for (int i = 0; i < outcome.placed; ++i) {
        Check(engine.TakeBack());
    }
    Check(!engine.TakeBack() && !engine.GameOver() && engine.SideToMove() == kCross);
    Check(engine.LiveLineCount() == 4 * ((n - 4) * (n - 4) + n * (n - 4)));
    for (int column = 1; column <= n; ++column) {
        for (int row = 1; row <= n; ++row) {
            Check(engine.Cells(column, row) == kNoSide);
            Check(engine.CellScores(column, row, kCross) == 0);
            Check(engine.CellScores(column, row, kCircle) == 0);
        }
    }
    return 0;
}
