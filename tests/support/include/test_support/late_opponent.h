#pragma once

#include <utility>

#include "ui/opponents/opponent.h"

namespace zeltrin::test_support {

// An opponent that answers when the test says, as a searching level does some time after the
// move.
class LateOpponent final : public Opponent {
  public:
    void Ask(const Position&, Answer answer) override { answer_ = std::move(answer); }
    void Stop() override { answer_ = nullptr; }
    bool Thinking() const override { return answer_ != nullptr; }
    void AnswerNow(BoardCell cell) { std::exchange(answer_, nullptr)(cell); }

  private:
    Answer answer_;
};

}  // namespace zeltrin::test_support
