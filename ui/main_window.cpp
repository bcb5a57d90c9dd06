#include "ui/main_window.h"

#include <QString>

#include "settings/settings_file.h"

namespace zeltrin {

namespace {

// The column right of the board: the three buttons 32 pixels apart from the top, the move list
// below them. Every new game moves the column to 15 pixels past the board's right edge. Before
// the first one it stands at 376, and the first layout sizes the window by it: 376 + 73 + 10 =
// 459 pixels of client width, the default 466-pixel frame.
constexpr int kNovaHraTop = 8;
constexpr int kNastavTop = 40;
constexpr int kKonecTop = 72;
constexpr int kTahyTop = 102;
constexpr int kColumnLeftBeforeLayout = 376;
// The move list ends level with the bottom of a default board (19 cells of 18 pixels).
constexpr int kMoveListBottom = 342;

// The smallest outer frame a desktop shows with a title bar and something inside. A stored size
// below it (a damaged file's zeros) would leave no window to see: the window takes its default
// size instead. Anything a player could have made is larger.
constexpr int kSmallestWindowSide = 40;

}  // namespace

TOkno1::TOkno1(platform::Application& application, platform::DriveMapping drives)
    : Form(application, TitleButtons::kStandard),
      Pole(Client()),
      NovaHra(Client(), QStringLiteral("Nová Hra")),
      Konec(Client(), QStringLiteral("Konec")),
      Tahy(Client()),
      Blikac(this, kBlinkIntervalMs),
      Nastav(Client(), QStringLiteral("Nastavení")),
      Byl(Client()),
      Byl2(Client()),
      Byl3(Client()),
      drives_(std::move(drives)),
      engine_(*this),
      control_(engine_) {
    setWindowTitle(QStringLiteral("Zeltrin"));
    const Settings defaults;
    SetOuterPosition(defaults.MainWindowLeft, defaults.MainWindowTop);
    SetOuterSize(defaults.MainWindowWidth, defaults.MainWindowHeight);

    Pole.setGeometry(1, 0, 105, 105);
    NovaHra.setGeometry(kColumnLeftBeforeLayout, kNovaHraTop, 75, 25);
    Konec.setGeometry(kColumnLeftBeforeLayout, kKonecTop, 75, 25);
    Tahy.setGeometry(kColumnLeftBeforeLayout, kTahyTop, 73, 260);
    Nastav.setGeometry(kColumnLeftBeforeLayout, kNastavTop, 75, 25);
    for (QCheckBox* flag : {&Byl, &Byl2, &Byl3}) {
        flag->setGeometry(88, 8, 17, 17);
        flag->hide();
    }
    for (int i = 1; i <= kMaxBoardSize; ++i) {
        columnLabels_[i - 1] = std::make_unique<platform::Label>(Client(), QChar('A' + i - 1));
        rowLabels_[i - 1] = std::make_unique<platform::Label>(Client(), QString::number(i));
        columnLabels_[i - 1]->hide();
        rowLabels_[i - 1]->hide();
    }
    QWidget* const tabOrder[] = {&NovaHra, &Konec, &Tahy, &Nastav, &Byl, &Byl2, &Byl3};
    for (std::size_t i = 1; i < std::size(tabOrder); ++i) {
        setTabOrder(tabOrder[i - 1], tabOrder[i]);
    }

    Pole.SetOnMouseDown([this](Qt::MouseButton, int x, int y) { PoleMouseDown(x, y); });
    NovaHra.SetOnClick([this] { NovaHraClick(); });
    Nastav.SetOnClick([this] { NastavClick(); });
    Konec.SetOnClick([this] { KonecClick(); });
    Blikac.SetOnTimer([this] { BlikacTimer(); });
    SetOnActivate([this] { FormActivate(); });
}

TOkno1::~TOkno1() = default;

void TOkno1::AttachSettingsWindow(SettingsWindow& settingsWindow) {
    settingsWindow_ = &settingsWindow;
    // "C:\ZELTRIN.INI" is a file of this system's own somewhere else; its hint says where.
    settingsWindow_->SetDriveRootHint(drives_.FullPathName(kDriveRootSettingsName));
}

void TOkno1::FormActivate() {
    if (!Byl3.isChecked()) {
        if (!Byl.isChecked()) {
            // A damaged file is reported, and the game goes on with what could be read: the
            // player gets a board at once, not an empty window.
            App().Guard([this] { Load(); });
        }
        LayOutForBoard();
        Blikac.SetEnabled(false);
        engine_.ResetTables(settings_.BoardSize);
        drawing_->DrawEmptyBoard();
        if (!Byl2.isChecked()) {
            App().GetDialogs().ShowInformation(this, QString::fromUtf8(kNoticeTitle),
                                               QString::fromUtf8(kNoticeText));
        }
        Byl2.setChecked(true);
    }
    Byl3.setChecked(false);
}

void TOkno1::Load() {
    Byl.setChecked(true);
    settings_ = Settings{};
    LayOutFirstTime();
    // A file that ends early or fails part-way leaves the windows as they are now.
    CaptureWindowSettings();
    try {
        LoadSettings(settings_, drives_);
    } catch (...) {
        settingsWindow_->SelectStorage(settings_.SettingsLocation);
        ApplyWindowSettings();
        throw;
    }
    settingsWindow_->SelectStorage(settings_.SettingsLocation);
    if (settings_.SettingsLocation != StorageLocation::kNowhere) {
        ApplyWindowSettings();
    }
}

void TOkno1::LayOutFirstTime() {
    Pole.resize(kBoardBitmapSize, kBoardBitmapSize);
    Tahy.resize(Tahy.width(), kMoveListBottom + BoardTop - Tahy.y());
    // The first drawing creates the board's bitmap at the image's size, once for the whole run.
    platform::Canvas& canvas = Pole.GetCanvas();
    canvas.MoveTo(0, 0);
    canvas.LineTo(1, 1);
    drawing_.emplace(canvas, settings_);
    SetClientSize(Tahy.x() + Tahy.width() + 10, Tahy.y() + Tahy.height() + 10);
    settingsWindow_->LayOutFirstTime();
}

void TOkno1::LayOutForBoard() {
    const int n = settings_.BoardSize;
    const int s = settings_.CellSize;
    Pole.setGeometry(BoardLeft, BoardTop, n * s + 1, n * s + 1);
    const int columnLeft = n * s + BoardLeft + 15;
    Tahy.move(columnLeft, kTahyTop);
    NovaHra.move(columnLeft, kNovaHraTop);
    Nastav.move(columnLeft, kNastavTop);
    Konec.move(columnLeft, kKonecTop);
    // A label takes its size from its text when it is shown.
    for (int i = 1; i <= n; ++i) {
        platform::Label& column = ColumnLabel(i);
        column.show();
        column.move(BoardLeft + (i - 1) * s + s / 2 - column.width() / 2,
                    BoardTop - column.height() - ColumnLabelGap);
        platform::Label& row = RowLabel(i);
        row.show();
        row.move(BoardLeft - row.width() - RowLabelGap,
                 BoardTop + (i - 1) * s + s / 2 - row.height() / 2);
    }
    for (int i = n + 1; i <= kMaxBoardSize; ++i) {
        ColumnLabel(i).hide();
        RowLabel(i).hide();
    }
}

void TOkno1::CaptureWindowSettings() {
    settings_.MainWindowColor = BackgroundColor();
    settings_.MainWindowFontColor = FontColor();
    const QRect outer = OuterBounds();
    settings_.MainWindowLeft = outer.left();
    settings_.MainWindowTop = outer.top();
    settings_.MainWindowHeight = outer.height();
    settings_.MainWindowWidth = outer.width();
    const QRect settingsOuter = settingsWindow_->Window().OuterBounds();
    settings_.SettingsWindowLeft = settingsOuter.left();
    settings_.SettingsWindowTop = settingsOuter.top();
    settings_.SettingsWindowClientHeight = settingsWindow_->Window().ClientHeight();
    settings_.SettingsWindowClientWidth = settingsWindow_->Window().ClientWidth();
    settings_.MoveListVisible = !Tahy.isHidden();
}

void TOkno1::ApplyWindowSettings() {
    const Settings defaults;
    const auto shown = [](std::int32_t width, std::int32_t height) {
        return width >= kSmallestWindowSide && height >= kSmallestWindowSide;
    };
    SetBackgroundColor(settings_.MainWindowColor);
    SetFontColor(settings_.MainWindowFontColor);
    if (shown(settings_.MainWindowWidth, settings_.MainWindowHeight)) {
        SetOuterSize(settings_.MainWindowWidth, settings_.MainWindowHeight);
    } else {
        SetOuterSize(defaults.MainWindowWidth, defaults.MainWindowHeight);
    }
    SetOuterPosition(settings_.MainWindowLeft, settings_.MainWindowTop);
    // The settings window is stored by its inside, which needs room for no title bar.
    if (settings_.SettingsWindowClientWidth > 0 && settings_.SettingsWindowClientHeight > 0) {
        settingsWindow_->Window().SetClientSize(settings_.SettingsWindowClientWidth,
                                                settings_.SettingsWindowClientHeight);
    } else {
        settingsWindow_->Window().SetClientSize(defaults.SettingsWindowClientWidth,
                                                defaults.SettingsWindowClientHeight);
    }
    settingsWindow_->Window().SetOuterPosition(settings_.SettingsWindowLeft,
                                               settings_.SettingsWindowTop);
    Tahy.setVisible(settings_.MoveListVisible);
}

void TOkno1::PoleMouseDown(int x, int y) {
    control_.PressAt(settings_.GameMode, settings_.Aggressiveness, settings_.CellSize, x, y);
}

void TOkno1::NovaHraClick() {
    FormActivate();
    if (settings_.GameMode == GameKind::kComputerAlone) {
        control_.PlayComputerAloneGame(settings_.Aggressiveness);
    }
}

void TOkno1::NastavClick() {
    settingsWindow_->SetStorageHint(CurrentDirectoryHint(drives_));
    settingsWindow_->Window().Show();
}

void TOkno1::KonecClick() {
    CaptureWindowSettings();
    SaveSettings(settings_, drives_);
    Close();
}

void TOkno1::BlikacTimer() {
    drawing_->BlinkTick(engine_);
}

void TOkno1::Oznac(int column, int row, Side side) {
    drawing_->Oznac(column, row, side);
}

void TOkno1::AppendMoveLine(std::string_view line) {
    Tahy.Append(QString::fromUtf8(line));
}

void TOkno1::ClearMoveList() {
    Tahy.Clear();
}

void TOkno1::StartBlinking() {
    Blikac.SetEnabled(true);
}

void TOkno1::EraseStone(int column, int row) {
    drawing_->Vycisti(column, row);
}

void TOkno1::RemoveMoveLines(int count) {
    Tahy.RemoveLastLines(count);
}

void TOkno1::StopBlinking() {
    Blikac.SetEnabled(false);
    // A tick may have left the five cleared; the stones stay on the board.
    drawing_->DrawWinningFive(engine_);
}

}  // namespace zeltrin
