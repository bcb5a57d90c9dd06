// What the windows cost: a blink tick (it must repaint only the five winning cells), a new
// game, and a whole game of the computer alone with its drawing and its move list.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEvent>
#include <QPaintEvent>
#include <QRegion>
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
    explicit PaintedArea(QWidget& widget) { widget.installEventFilter(this); }
    std::int64_t pixels = 0;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            for (const QRect& part : static_cast<QPaintEvent*>(event)->region()) {
                pixels += static_cast<std::int64_t>(part.width()) * part.height();
            }
        }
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
        okno1_.Show();
        QApplication::processEvents();
    }
    TOkno1& Main() { return okno1_; }

  private:
    std::filesystem::path folder_;
    SilentDialogs dialogs_;
    platform::Application application_;
    TOkno1 okno1_;
    TOkno2 okno2_;
};

// A game of the computer alone on the default board; it ends in a win.
void PlayUntilWon(TOkno1& main) {
    main.GetSettings().GameMode = GameKind::kComputerAlone;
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
        main.BlikacTimer();
        QApplication::processEvents();
    }
    const int s = main.GetSettings().CellSize;
    state.counters["repainted_px_per_tick"] =
        static_cast<double>(painted.pixels) / static_cast<double>(state.iterations());
    state.counters["five_cells_px"] = 5.0 * (s + 1) * (s + 1);
}
BENCHMARK(BM_BlinkTick);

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
    main.GetSettings().BoardSize = static_cast<int>(state.range(0));
    for (auto _ : state) {
        main.NovaHraClick();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_ComputerAloneGameOnScreen)->Arg(19)->Arg(26)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zeltrin

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
