// What the windows cost: a blink tick (it must repaint only the five winning cells), a new
// game, a whole game of the computer alone with its drawing and its move list, and a press on
// the board until both stones are on the screen, with the analysis window closed and open.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEvent>
#include <QPaintEvent>
#include <QRegion>
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

#include "platform/drive_mapping.h"
#include "platform/widgets/application.h"
#include "platform/widgets/dialogs.h"
#include "ui/windows/main_window.h"
#include "ui/windows/settings_window.h"

namespace zeltrin {
namespace {

// Stands in for the real dialogs so that no box waits for a click during a run; each chooser
// returns an empty optional, meaning nothing was chosen.
class SilentDialogs final : public platform::Dialogs {
  public:
    void ShowInformation(QWidget*, const QString&, const QString&) override {}
    void ShowError(QWidget*, const QString&, const QString&) override {}
    std::optional<platform::Color> ChooseColor(QWidget*, platform::Color) override {
        return std::nullopt;
    }
    std::optional<std::filesystem::path> ChooseFileToOpen(QWidget*, const QString&,
                                                          const QString&) override {
        return std::nullopt;
    }
    std::optional<std::filesystem::path> ChooseFileToSave(QWidget*, const QString&, const QString&,
                                                          const QString&) override {
        return std::nullopt;
    }
};

// Adds up the pixels a widget repaints.
class PaintedArea final : public QObject {
  public:
    // Counting starts here, so painting done before construction is left out.
    explicit PaintedArea(QWidget& widget) { widget.installEventFilter(this); }
    std::int64_t pixels = 0;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            // The rectangles of a QRegion do not overlap, so adding their areas counts no pixel
            // twice within one paint event.
            for (const QRect& part : static_cast<QPaintEvent*>(event)->region()) {
                pixels += static_cast<std::int64_t>(part.width()) * part.height();
            }
        }
        // False lets the event go on to the widget, which still paints and so still costs its
        // normal time.
        return false;
    }
};

// The whole program on the offscreen screen, without a settings file.
class Program {
  public:
    Program()
        : folder_(std::filesystem::temp_directory_path() / "zeltrin-bench"),
          application_(QStringLiteral("Zeltrin"), dialogs_),
          okno1_(application_, platform::DriveMapping(folder_ / "config", folder_ / "cwd")),
          okno2_(okno1_) {
        // Shown and painted once here, so the first full paint falls outside the timed loops.
        okno1_.Show();
        QApplication::processEvents();
    }
    TOkno1& Main() { return okno1_; }

  private:
    // The order matters: members are built from top to bottom and later ones take earlier ones in
    // their constructors, the application the dialogs and the windows the application. Destruction
    // runs the other way round.
    std::filesystem::path folder_;
    SilentDialogs dialogs_;
    platform::Application application_;
    TOkno1 okno1_;
    TOkno2 okno2_;
};

// A game of the computer alone on the default board; it ends in a win.
void PlayUntilWon(TOkno1& main) {
    main.GetSettings().GameMode = GameKind::kComputerAlone;
    // The blinking timer serves as the sign of a win; while it is off after a game, another one is
    // started.
    do {
        main.NovaHraClick();
    } while (!main.Blikac.Enabled());
    QApplication::processEvents();
}

void BM_BlinkTick(benchmark::State& state) {
    Program program;
    TOkno1& main = program.Main();
    PlayUntilWon(main);
    PaintedArea painted(main.Pole);
    for (auto _ : state) {
        // The tick is called directly instead of waiting for the timer, and processEvents then
        // delivers the repaint within the same timed iteration.
        main.BlikacTimer();
        QApplication::processEvents();
    }
    const int s = main.GetSettings().CellSize;
    state.counters["repainted_px_per_tick"] =
        static_cast<double>(painted.pixels) / static_cast<double>(state.iterations());
    // The yardstick for the counter above, with each cell taken as s + 1 pixels square: for s = 20
    // that is 5 * 21 * 21 = 2205.
    state.counters["five_cells_px"] = 5.0 * (s + 1) * (s + 1);
}
BENCHMARK(BM_BlinkTick);

// The game mode is left as the fresh Program has it, so this measures a new game without choosing
// who plays.
void BM_NewGame(benchmark::State& state) {
    Program program;
    TOkno1& main = program.Main();
    for (auto _ : state) {
        main.NovaHraClick();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_NewGame)->Unit(benchmark::kMicrosecond);

void BM_ComputerAloneGameOnScreen(benchmark::State& state) {
    Program program;
    TOkno1& main = program.Main();
    main.GetSettings().GameMode = GameKind::kComputerAlone;
    // Mode and size are set before the loop, so the timing covers only the new games and their
    // events.
    main.GetSettings().BoardSize = static_cast<int>(state.range(0));
    for (auto _ : state) {
        main.NovaHraClick();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_ComputerAloneGameOnScreen)->Arg(19)->Arg(26)->Unit(benchmark::kMillisecond);

// When the board is next painted: the moment its paint begins, the press's stones drawn by then.
class NextPaint final : public QObject {
  public:
    using Clock = std::chrono::steady_clock;
    explicit NextPaint(QWidget& widget) { widget.installEventFilter(this); }
    void Reset() { at.reset(); }
    std::optional<Clock::time_point> at;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && !at) {
            at = Clock::now();
        }
        return false;
    }
};

// A press on J10 against the designed computer until both stones are on the screen: from the
// press to the board's paint, the person's cross and the computer's answer drawn and listed.
// Then, untimed, the turn is taken back. With the analysis window closed (0), open and thinking
// all along on every position (1), and open but stopped by the player (2): the press must take
// what it takes with the window closed, since the analysis never makes the game wait; it
// catches up after the stones are on the screen (the counter turn_us: the whole turn of the
// event loop, the analysis started anew included).
void BM_PressBothStones(benchmark::State& state) {
    Program program;
    TOkno1& main = program.Main();
    const bool analysing = state.range(0) != 0;
    if (analysing) {
        main.OpenAnalysis();
        while (!main.Analysis().Thinking()) {
            QApplication::processEvents();
        }
        if (state.range(0) == 2) {
            main.Analysis().Window()->StopButton().click();
        }
    }
    NextPaint painted(main.Pole);
    const int s = main.GetSettings().CellSize;
    int thinking = 0;
    std::chrono::duration<double> turns{0};
    for (auto _ : state) {
        painted.Reset();
        const NextPaint::Clock::time_point pressed = NextPaint::Clock::now();
        main.PoleMouseDown(9 * s + s / 2, 9 * s + s / 2);
        QApplication::processEvents();
        turns += NextPaint::Clock::now() - pressed;
        if (!painted.at || main.Engine().Moves().size() != 2) {
            state.SkipWithError("the press did not put both stones on the screen");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(*painted.at - pressed).count());
        thinking += main.Analysis().Thinking() ? 1 : 0;
        main.TakeBack();
        // The loop goes idle before the next press, as it does between a player's clicks: what
        // the take back's repaints and the analysis window's catching up posted is handled too.
        for (int round = 0; round < 3; ++round) {
            QApplication::processEvents();
        }
    }
    const auto iterations = static_cast<double>(std::max<std::int64_t>(state.iterations(), 1));
    state.counters["analysis_thinking"] = static_cast<double>(thinking) / iterations;
    // The whole turn of the event loop the press began: the stones on the screen, and then the
    // analysis stopped and started anew on the new position.
    state.counters["turn_us"] = turns.count() * 1e6 / iterations;
}
BENCHMARK(BM_PressBothStones)
    ->ArgName("analysis")
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zeltrin

int main(int argc, char** argv) {
    // Set before QApplication is made, because Qt picks its platform plugin there; a value already
    // in the environment is kept, so the run can also be watched on a real screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // Lives for the whole of main, since every Program creates widgets, and those need an existing
    // QApplication.
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
