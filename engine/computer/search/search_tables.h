#pragma once

#include <cstddef>

#include "alpha_beta.h"
#include "computer/position.h"
#include "search_board.h"
#include "search_budget.h"
#include "threat_search.h"
#include "transposition_table.h"

namespace zeltrin::search {

// Everything one search works with, put together once and reused: the board, the budget, the
// threat search, the transposition table (allocated at the first main search only, so a user
// of the threat search alone never pays for it) and alpha-beta. One thread at a time.
struct SearchTables {
    // 16 MiB, a million entries: several times what the largest search stores.
    static constexpr std::size_t kTranspositionBytes = std::size_t{16} << 20;

    SearchBoard board;
    SearchBudget budget;
    ThreatSearch threats{board, budget};
    TranspositionTable table{kTranspositionBytes};
    AlphaBeta alphaBeta{board, budget, threats, table};

    // The position onto the board: its size (brought into 5..26) and rules, then its moves in
    // turn, each move off the board or onto a stone left out; its cells valued as
    // `combinations` says.
    void SetUp(const Position& position,
               CombinationValues combinations = CombinationValues::kStandard);

    std::size_t MemoryBytes() const {
        return sizeof(SearchTables) + threats.MemoryBytes() + table.MemoryBytes() +
               alphaBeta.MemoryBytes();
    }
};

}  // namespace zeltrin::search
