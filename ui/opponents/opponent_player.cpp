#include "ui/opponents/opponent_player.h"

#include <utility>

namespace zeltrin {

OpponentPlayer::OpponentPlayer(QWidget& window, Deliver play)
    : window_(window), play_(std::move(play)) {
    busyPointer_.setSingleShot(true);
    busyPointer_.setInterval(kBusyPointerDelayMs);
    QObject::connect(&busyPointer_, &QTimer::timeout, &window_, [this] {
        busyShown_ = true;
        window_.setCursor(Qt::BusyCursor);
    });
}

void OpponentPlayer::SetOpponent(Opponent* opponent) {
    if (opponent != opponent_) {
        Stop();
        opponent_ = opponent;
    }
}

std::optional<BoardCell> OpponentPlayer::Move(GameEngine& engine) {
    if (opponent_ != nullptr) {
        AskOpponent(engine, Asking::kMove, *opponent_, play_);
    }
    return std::nullopt;
}

void OpponentPlayer::AskHint(const GameEngine& engine, Opponent& adviser, Deliver show) {
    if (!ThinkingOfMove()) {
        AskOpponent(engine, Asking::kHint, adviser, std::move(show));
    }
}

void OpponentPlayer::AskOpponent(const GameEngine& engine, Asking asking, Opponent& opponent,
                                 Deliver deliver) {
    // A hint still coming from another adviser is given up first.
    Stop();
    asking_ = asking;
    asked_ = &opponent;
    opponent.Ask(PositionOf(engine),
                 [this, asked = ++question_, deliver = std::move(deliver)](BoardCell cell) {
                     if (asked != question_) {
                         return;  // an answer for a board that is no longer there
                     }
                     asking_ = Asking::kNothing;
                     deliver(cell);
                     // The computer alone asks for its next move at once: the pointer stays
                     // busy from move to move.
                     if (asking_ == Asking::kNothing) {
                         ShowIdle();
                     }
                 });
    if (!busyPointer_.isActive() && !busyShown_) {
        busyPointer_.start();
    }
}

void OpponentPlayer::PositionChanged() {
    Stop();
}

void OpponentPlayer::Stop() {
    ++question_;
    if (asking_ == Asking::kNothing) {
        return;
    }
    asking_ = Asking::kNothing;
    std::exchange(asked_, nullptr)->Stop();
    ShowIdle();
}

void OpponentPlayer::ShowIdle() {
    busyPointer_.stop();
    if (std::exchange(busyShown_, false)) {
        window_.unsetCursor();
    }
}

}  // namespace zeltrin
