#include "ui/board/board_access.h"

#include <QAccessible>

#include "platform/widgets/accessible_window.h"

#include "ui/words/board_words.h"

namespace zeltrin {

namespace {

BoardCell CellAt(platform::GridPosition position) {
    return {position.column + 1, position.row + 1};
}

// Move, answer and result: what one handler says at most, however many moves it played.
constexpr std::size_t kMostSayings = 3;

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
    platform::GridCellFocused(board_);
}

void BoardAccess::GameStarted() {
    if (!QAccessible::isActive()) {
        return;
    }
    platform::GridReset(board_);
    Say(kNewGameSaying);
}

void BoardAccess::MovePlayed(Side side, BoardCell cell) {
    if (!QAccessible::isActive()) {
        return;
    }
    platform::GridCellChanged(board_, {cell.row - 1, cell.column - 1});
    Say(MoveSaying(side, cell));
}

void BoardAccess::GameDecided(GameResult result) {
    if (!QAccessible::isActive()) {
        return;
    }
    Say(ResultSaying(result));
}

void BoardAccess::MoveTakenBack(Side side, BoardCell cell) {
    if (!QAccessible::isActive()) {
        return;
    }
    platform::GridCellChanged(board_, {cell.row - 1, cell.column - 1});
    Say(TakeBackSaying(side, cell));
}

void BoardAccess::Say(std::string_view saying) {
    if (saying.empty()) {
        return;
    }
    const bool first = pending_.empty();
    if (saying == kNewGameSaying) {
        pending_.clear();
    } else if (pending_.size() == kMostSayings) {
        pending_.erase(pending_.begin());
    }
    pending_.emplace_back(saying);
    if (first) {
        QMetaObject::invokeMethod(
            &sayer_, [this] { SayNow(); }, Qt::QueuedConnection);
    }
}

void BoardAccess::SayNow() {
    std::string said;
    for (const std::string& saying : pending_) {
        said = JoinedSayings(said, saying);
    }
    pending_.clear();
    platform::Announce(board_, Text(said));
}

}  // namespace zeltrin
