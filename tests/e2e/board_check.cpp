// Checks the board in a screenshot of the running game pixel for pixel: it replays the clicks
// on an engine of its own (the computer's replies come out the same in every run), draws the
// board the way the game draws it, and compares.
//
//   e2e_board_check SHOT.png LEFT TOP BOARD_SIZE CELL_SIZE computer|level1..3|two [CELL ...]
//
// "computer" is the designed computer, "level1".."level3" the searching opponents, whose answers
// are the searcher's for the position.
// LEFT and TOP are the screen position of the board's top-left pixel; a CELL is a column letter
// and a row number, such as J10, "new" for a new game (the computer's random numbers go on
// from the game before, as in the program), "back" for a take back, "forward" for a turn played
// again, "start" and "end" for the game's two ends, "designed" for the designed computer's move
// for the side to move (as it takes over from another program). What the game draws over the
// board is expected with "mark" (the last move's mark) and "cursor:J10" (the keyboard cursor on
// J10).
// Prints the moves it expects; exits with 1 and the first differing pixels when the screenshot
// shows something else.

#include <QImage>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "computer/searcher.h"
#include "engine/game_control.h"
#include "engine/game_engine.h"
#include "engine/move_history.h"
#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "settings/settings.h"
#include "ui/drawing/board_drawing.h"
#include "ui/drawing/board_marks.h"
#include "ui/words/move_lines.h"

namespace {

using zeltrin::BoardDrawing;
using zeltrin::Side;

void PrintLine(std::string_view line) {
    std::printf("%.*s\n", static_cast<int>(line.size()), line.data());
}

// Draws the stones and prints the move lines.
class DrawingListener final : public zeltrin::SilentListener {
  public:
    explicit DrawingListener(BoardDrawing& drawing) : drawing_(drawing) {}
    void MovePlayed(Side side, zeltrin::BoardCell cell) override {
        drawing_.Oznac(cell.column, cell.row, side);
        PrintLine(zeltrin::MoveLine(side, cell).Text());
    }
    void GameDecided(zeltrin::GameResult result) override {
        PrintLine(zeltrin::ResultLine(result));
    }
    void MoveTakenBack(Side, zeltrin::BoardCell cell) override {
        drawing_.Vycisti(cell.column, cell.row);
    }

  private:
    BoardDrawing& drawing_;
};

// A searching level's answers, found at once.
class SearchedComputer final : public zeltrin::ComputerPlayer {
  public:
    explicit SearchedComputer(int level) : level_(level) {}
    std::optional<zeltrin::BoardCell> Move(zeltrin::GameEngine& engine) override {
        const auto moves = engine.Moves();
        return searcher_.Choose({engine.BoardSize(), {moves.begin(), moves.end()}, {}}, level_);
    }

  private:
    zeltrin::Searcher searcher_;
    int level_;
};

bool ParseCell(const std::string& text, int& column, int& row) {
    if (text.size() < 2 || text[0] < 'A' || text[0] > 'Z') {
        return false;
    }
    column = text[0] - 'A' + 1;
    row = std::stoi(text.substr(1));
    return true;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 7) {
        std::fprintf(stderr,
                     "usage: %s SHOT.png LEFT TOP BOARD_SIZE CELL_SIZE computer|level1..3|two "
                     "[CELL ...]\n",
                     argv[0]);
        return 2;
    }
    const QImage shot =
        QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_RGB32);
    if (shot.isNull()) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 2;
    }
    const int left = std::stoi(argv[2]);
    const int top = std::stoi(argv[3]);
    zeltrin::Settings settings;
    settings.BoardSize = std::stoi(argv[4]);
    settings.CellSize = std::stoi(argv[5]);
    const std::string_view opponent = argv[6];
    const zeltrin::GameKind kind =
        opponent == "two" ? zeltrin::GameKind::kTwoPlayers : zeltrin::GameKind::kAgainstComputer;
    zeltrin::DesignedComputer designed(settings.Aggressiveness);
    std::optional<SearchedComputer> searched;
    if (opponent.starts_with("level") && opponent.size() == 6 && opponent[5] >= '1' &&
        opponent[5] <= '3') {
        searched.emplace(opponent[5] - '0');
    }
    zeltrin::ComputerPlayer& computer =
        searched ? static_cast<zeltrin::ComputerPlayer&>(*searched) : designed;

    zeltrin::platform::Bitmap bitmap(zeltrin::kBoardBitmapSize, zeltrin::kBoardBitmapSize);
    zeltrin::platform::Canvas canvas(bitmap);
    BoardDrawing drawing(canvas, settings);
    DrawingListener listener(drawing);
    zeltrin::GameEngine engine(listener);
    zeltrin::GameControl control(engine);
    zeltrin::MoveHistory history(engine);
    engine.ResetTables(settings.BoardSize);
    drawing.DrawEmptyBoard();
    bool markShown = false;
    std::vector<zeltrin::BoardCell> cursors;
    for (int i = 7; i < argc; ++i) {
        const std::string_view word = argv[i];
        if (word == "new") {
            engine.ResetTables(settings.BoardSize);
            history.Forget();
            drawing.DrawEmptyBoard();
            continue;
        }
        if (word == "back" || word == "start") {
            word == "back" ? history.TakeBack(control, kind) : history.TakeBackAll(control, kind);
            continue;
        }
        if (word == "forward" || word == "end") {
            word == "forward" ? history.Replay(kind) : history.ReplayAll(kind);
            continue;
        }
        if (word == "designed") {
            const std::optional<zeltrin::BoardCell> cell = designed.Move(engine);
            if (!cell || !engine.Tahni(cell->column, cell->row)) {
                std::fprintf(stderr, "the designed computer has no move\n");
                return 2;
            }
            continue;
        }
        if (word == "mark") {
            markShown = true;
            continue;
        }
        int column = 0;
        int row = 0;
        if (word.starts_with("cursor:") && ParseCell(argv[i] + 7, column, row)) {
            cursors.push_back({column, row});
            continue;
        }
        if (!ParseCell(argv[i], column, row) || !control.Press(kind, computer, column, row)) {
            std::fprintf(stderr, "cannot play %s\n", argv[i]);
            return 2;
        }
    }

    // What the game lays over the board, as its board image shows it.
    if (markShown && !engine.Moves().empty()) {
        const zeltrin::BoardCell last = engine.Moves().back();
        LayOver(bitmap, LastMoveOverlay(settings, last, engine.Cells(last.column, last.row)));
    }
    for (const zeltrin::BoardCell cursor : cursors) {
        LayOver(bitmap, CursorOverlay(settings, cursor));
    }

    const int extent = settings.BoardSize * settings.CellSize + 1;
    int differences = 0;
    for (int y = 0; y < extent; ++y) {
        for (int x = 0; x < extent; ++x) {
            const QPoint at(left + x, top + y);
            const std::uint32_t expected = bitmap.Pixel(x, y) | 0xFF000000u;
            const std::uint32_t seen = shot.valid(at) ? shot.pixel(at) | 0xFF000000u : 0;
            if (seen != expected && ++differences <= 10) {
                std::fprintf(stderr, "board pixel %d, %d: expected %06X, the screen shows %06X\n",
                             x, y, expected & 0xFFFFFFu, seen & 0xFFFFFFu);
            }
        }
    }
    if (differences > 0) {
        std::fprintf(stderr, "%d board pixels differ\n", differences);
        return 1;
    }
    return 0;
}
