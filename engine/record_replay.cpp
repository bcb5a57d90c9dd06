#include "engine/record_replay.h"

namespace zeltrin {

ReplayOutcome ReplayRecord(GameEngine& engine, const GameRecord& record) {
    engine.ResetTables(record.boardSize);
    ReplayOutcome outcome;
    const int total = static_cast<int>(record.moves.size());
    while (outcome.placed < total && !engine.GameOver()) {
        const BoardCell move = record.moves[static_cast<std::size_t>(outcome.placed)];
        if (!engine.Tahni(move.column, move.row)) {
            break;
        }
        ++outcome.placed;
    }
    outcome.leftOut = total - outcome.placed;
    return outcome;
}

GameRecord RecordOfGame(const GameEngine& engine) {
    const std::span<const BoardCell> moves = engine.Moves();
    return GameRecord{engine.BoardSize(), {moves.begin(), moves.end()}, engine.Result()};
}

}  // namespace zeltrin
