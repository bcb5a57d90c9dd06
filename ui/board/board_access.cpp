#include "ui/board/board_access.h"

#include <QAccessible>
#include <iterator>
#include <utility>

#include "platform/widgets/accessible_window.h"
#include "ui/words/board_words.h"

namespace zeltrin {

namespace {

BoardCell CellAt(platform::GridPosition position) {
    return {position.column + 1, position.row + 1};
}

// Move, answer and result: what is said at once at most, however many moves one handler played.
constexpr std::ptrdiff_t kMostSayings = 3;
// About how long a screen reader takes to say a move and its answer.
constexpr qint64 kStillSayingMs = 1500;

QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

BoardAccess::BoardAccess(platform::Image& board, const GameEngine& engine, const Settings& settings,
                         const KeyboardPlay& keys)
    : board_(board), engine_(engine), settings_(settings), keys_(keys) {
    platform::InstallAccessibleGrids();
    board_.SetCells(this);
}

BoardAccess::~BoardAccess() {
    board_.SetCells(nullptr);
}

QString BoardAccess::GridName() const {
    return Text(kBoardName);
}

QString BoardAccess::RowName(int row) const {
    return QString::number(row + 1);
}

QString BoardAccess::ColumnName(int column) const {
    return QChar('A' + column);
}

QString BoardAccess::CellName(platform::GridPosition position) const {
    const BoardCell cell = CellAt(position);
    return Text(CellText(cell, engine_.Cells(cell.column, cell.row)));
}

QRect BoardAccess::CellRect(platform::GridPosition cell) const {
    // As a press finds it: the grid line on its left and the one above it belong to it.
    const int s = settings_.CellSize;
    return QRect(cell.column * s, cell.row * s, s, s);
}

std::optional<platform::GridPosition> BoardAccess::CurrentCell() const {
    const std::optional<BoardCell> cursor = keys_.Cursor();
    if (!cursor) {
        return std::nullopt;
    }
    return platform::GridPosition{cursor->row - 1, cursor->column - 1};
}

void BoardAccess::CursorMoved() {
    // The player has moved on: what was said before is not said again.
    saidAt_.invalidate();
    platform::GridCellFocused(board_);
}

void BoardAccess::GameStarted() {
    if (!QAccessible::isActive()) {
        return;
    }
    platform::GridReset(board_);
    Say(kNewGameSaying, Goes::kAfresh);
}

void BoardAccess::MovePlayed(Side side, BoardCell cell) {
    if (!QAccessible::isActive()) {
        return;
    }
    platform::GridCellChanged(board_, {cell.row - 1, cell.column - 1});
    Say(MoveSaying(side, cell), Goes::kOn);
}

void BoardAccess::GameDecided(GameResult result) {
    if (!QAccessible::isActive()) {
        return;
    }
    Say(ResultSaying(result), Goes::kOn);
}

void BoardAccess::MoveTakenBack(Side side, BoardCell cell) {
    if (!QAccessible::isActive()) {
        return;
    }
    platform::GridCellChanged(board_, {cell.row - 1, cell.column - 1});
    Say(TakeBackSaying(side, cell), Goes::kAfresh);
}

void BoardAccess::Say(std::string_view saying, Goes goes) {
    if (saying.empty()) {
        return;
    }
    const bool first = pending_.empty();
    if (first) {
        pendingGoesOn_ = true;
        QMetaObject::invokeMethod(
            &sayer_, [this] { SayNow(); }, Qt::QueuedConnection);
    }
    if (saying == kNewGameSaying) {
        pending_.clear();
    }
    pendingGoesOn_ = pendingGoesOn_ && goes == Goes::kOn;
    pending_.emplace_back(saying);
}

void BoardAccess::SayNow() {
    std::vector<std::string> sayings = std::exchange(pending_, {});
    // A screen reader cuts what it says short for the next notification: an answer or a result
    // that comes while the move before is still being said repeats it first.
    if (pendingGoesOn_ && saidGoesOn_ && saidAt_.isValid() && !saidAt_.hasExpired(kStillSayingMs)) {
        sayings.insert(sayings.begin(), said_.begin(), said_.end());
    }
    if (std::ssize(sayings) > kMostSayings) {
        sayings.erase(sayings.begin(), sayings.end() - kMostSayings);
    }
    std::string text;
    for (const std::string& saying : sayings) {
        text = JoinedSayings(text, saying);
    }
    said_ = std::move(sayings);
    saidGoesOn_ = pendingGoesOn_;
    saidAt_.start();
    platform::Announce(board_, Text(text));
}

}  // namespace zeltrin
