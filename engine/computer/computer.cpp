#include "computer/computer.h"

#include "engine/game_engine.h"

namespace zeltrin {

Computer::Computer() = default;

Computer::~Computer() = default;

BoardCell Computer::Answer(GameEngine& game, int level, int aggressiveness,
                           const ThinkingLimits& limits) {
    if (!Searches(level)) {
        stats_ = {};
        return game.NajdiTah(aggressiveness);
    }
    return Search(PositionOf(game), level, limits);
}

BoardCell Computer::Search(const Position& position, int level, const ThinkingLimits& limits) {
    if (!searcher_) {
        searcher_ = std::make_unique<Searcher>();
    }
    const BoardCell cell =
        searcher_->Choose(position, level, limits.stop, limits.timeCap, limits.moveTime);
    stats_ = searcher_->LastStats();
    return cell;
}

std::size_t Computer::MemoryBytes() const {
    return sizeof(Computer) + (searcher_ ? searcher_->MemoryBytes() : 0);
}

}  // namespace zeltrin
