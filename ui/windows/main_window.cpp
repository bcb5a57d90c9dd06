#include "ui/windows/main_window.h"

#include <QString>

#include "platform/in_out_error.h"
#include "platform/widgets/clipboard.h"
#include "settings/settings_file.h"
#include "ui/words/board_words.h"
#include "ui/words/main_window_words.h"
#include "ui/words/move_lines.h"
#include "ui/words/opponent_words.h"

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

QString Czech(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

bool IsWin(GameResult result) {
    return result == GameResult::kCrossWon || result == GameResult::kCircleWon;
}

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
      control_(engine_),
      hint_(Pole, settings_),
      extras_(Pole, settings_, engine_),
      preferences_(drives_),
      opponents_(*this, engine_, control_, settings_, preferences_, [this] { ShowOpponent(); }),
      opponentMenu_(*this, opponents_, settings_,
                    {.computerStarts = [this](bool starts) { ChooseComputerStarts(starts); },
                     .showRecord = [this] { scores_.Show(*this); },
                     .clearRecord = [this] { scores_.Clear(*this); }}),
      scores_(preferences_),
      steps_(engine_, control_, settings_, opponents_, scores_,
             [this](int boardSize) {
                 settings_.BoardSize = boardSize;
                 StartNewGame();
             }),
      files_({.window = *this,
              .engine = engine_,
              .control = control_,
              .steps = steps_,
              .opponents = opponents_,
              .settings = settings_,
              .startNewGame = [this] { StartNewGame(); },
              .annotations =
                  [this](const GameRecord& game) { return analysis_.AnnotationsFor(game); }}),
      commands_(*this, Tahy, opponentMenu_.Menu(),
                {.copy = [this] { CopyMoves(); },
                 .selectAll = [this] { Tahy.SelectAll(); },
                 .takeBack = [this] { TakeBack(); },
                 .replay = [this] { Replay(); },
                 .takeBackAll = [this] { TakeBackAll(); },
                 .replayAll = [this] { ReplayAll(); },
                 .hint = [this] { ShowHint(); },
                 .toggleMark = [this] { ToggleLastMoveMark(); },
                 .analysis = [this] { OpenAnalysis(); },
                 .save = [this] { SaveGame(); },
                 .open = [this] { OpenGame(); },
                 .help = [this] { ShowHelp(); }}),
      analysis_({.window = *this,
                 .engine = engine_,
                 .board = Pole,
                 .settings = settings_,
                 .computerThinking = [this] { return opponents_.ThinkingOfMove(); },
                 .goTo =
                     [this](std::size_t moves) {
                         hint_.Stop();
                         steps_.GoTo(moves);
                         UpdateCommands();
                     }}) {
    ShowOpponent();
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
    commands_.Mark().setChecked(preferences_.Get().markLastMove);
    UpdateCommands();

    // The keyboard on the board: the arrows of the buttons and of the window itself are the
    // board's, and a cell played with the keys is a press of the mouse there.
    extras_.TakeArrowsFrom({&NovaHra, &Nastav, &Konec, this}, Tahy);
    extras_.SetOnPress([this](int x, int y) { PoleMouseDown(x, y); });
    extras_.SetMarkLastMove(preferences_.Get().markLastMove);
    Tahy.setAccessibleName(
        QString::fromUtf8(kMoveListName.data(), static_cast<qsizetype>(kMoveListName.size())));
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
        StartNewGame();
        if (!Byl2.isChecked()) {
            App().GetDialogs().ShowInformation(this, Czech(kNoticeTitle), Czech(kNoticeText));
        }
        Byl2.setChecked(true);
        // Against the computer on the crosses, its opening move, once the player was greeted.
        control_.AnswerIfOwed(settings_.GameMode, opponents_.Player());
    }
    Byl3.setChecked(false);
    // Another program chosen in an earlier run starts once the player has been greeted, so that
    // its name shows and a failure is told before the first move.
    if (Byl2.isChecked()) {
        opponents_.Begin(settings_.BoardSize);
    }
    if (gameToOpen_ && Byl2.isChecked()) {
        const std::filesystem::path path = *std::exchange(gameToOpen_, std::nullopt);
        App().Guard([&] { OpenGame(path); });
    }
    UpdateCommands();
}

void TOkno1::StartNewGame() {
    steps_.Replacing();
    control_.SetComputerSide(preferences_.Get().computerStarts ? kCross : kCircle);
    LayOutForBoard();
    Blikac.SetEnabled(false);
    hint_.Stop();
    engine_.ResetTables(settings_.BoardSize);
    drawing_->DrawEmptyBoard();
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
    hint_.Stop();
    // While the computer thinks about its answer, the press is ignored.
    control_.PressAt(settings_.GameMode, opponents_.Player(), settings_.CellSize, x, y);
}

void TOkno1::NovaHraClick() {
    FormActivate();
    // A game of the computer alone that is still being played (a skipped activation) goes on.
    if (settings_.GameMode == GameKind::kComputerAlone && !opponents_.ThinkingOfMove()) {
        control_.PlayComputerAloneGame(opponents_.Player());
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

void TOkno1::closeEvent(QCloseEvent* event) {
    // The program ends: a search under way is given up, and its thread ends with the window;
    // another program's engine is told END and let go; the analysis stops and its window goes.
    analysis_.End();
    opponents_.End();
    Form::closeEvent(event);
}

void TOkno1::TakeBack() {
    hint_.Stop();
    steps_.TakeBack();
    UpdateCommands();
}

void TOkno1::Replay() {
    hint_.Stop();
    steps_.Replay();
    UpdateCommands();
}

void TOkno1::TakeBackAll() {
    hint_.Stop();
    steps_.TakeBackAll();
    UpdateCommands();
}

void TOkno1::ReplayAll() {
    hint_.Stop();
    steps_.ReplayAll();
    UpdateCommands();
}

void TOkno1::UpdateCommands() {
    opponentMenu_.Show();
    commands_.Enable({.copy = !Tahy.Lines().isEmpty(),
                      .takeBack = steps_.CanTakeBack(),
                      .toStart = steps_.CanTakeBackAll(),
                      .replay = steps_.CanReplay(),
                      .hint = control_.HintAllowed(settings_.GameMode)});
}

void TOkno1::ChooseComputerStarts(bool starts) {
    opponents_.ChooseComputerStarts(starts);
    // A game the person has not played in yet begins anew with the choice; any other game
    // keeps its sides, and the choice holds from the next game on.
    if (settings_.GameMode == GameKind::kAgainstComputer && engine_.SideToMove() != kNoSide &&
        !control_.CanTakeBack(settings_.GameMode)) {
        StartNewGame();
        control_.AnswerIfOwed(settings_.GameMode, opponents_.Player());
    }
}

void TOkno1::ToggleLastMoveMark() {
    const bool shown = commands_.Mark().isChecked();
    extras_.SetMarkLastMove(shown);
    preferences_.Change([shown](Preferences& preferences) { preferences.markLastMove = shown; },
                        this, App().GetDialogs());
}

void TOkno1::ShowHint() {
    opponents_.AskHint([this](BoardCell cell) { hint_.Start(cell, engine_.SideToMove()); });
}

void TOkno1::ShowOpponent() {
    const BrainOpponent* const brain = opponents_.PlayingBrain();
    setWindowTitle(brain
                       ? QString::fromStdString(TitleWithProgram(brain->ShortName().toStdString()))
                       : Czech(kProgramTitle));
    UpdateCommands();
}

void TOkno1::CopyMoves() {
    platform::CopyToClipboard(Tahy.HasSelection() ? Tahy.SelectedText() : Tahy.Text());
}

void TOkno1::ShowHelp() {
    const BrainOpponent* const brain = opponents_.PlayingBrain();
    App().GetDialogs().ShowInformation(
        this, Czech(kHelpTitle),
        brain ? QString::fromStdString(
                    HelpWithProgram(brain->Name().toStdString(), brain->Program().string()))
              : Czech(kHelpText));
}

void TOkno1::BlikacTimer() {
    drawing_->BlinkTick(engine_);
}

void TOkno1::GameStarted() {
    opponents_.GameStarted(engine_.BoardSize());
    Tahy.Clear();
    listedResult_ = GameResult::kOpen;
    steps_.GameStarted();
    scores_.GameStarted();
    extras_.GameStarted();
    UpdateCommands();
    analysis_.GameStarted();
}

void TOkno1::MovePlayed(Side side, BoardCell cell) {
    opponents_.PositionChanged();
    drawing_->Oznac(cell.column, cell.row, side);
    const std::string_view line = MoveLine(side, cell).Text();
    Tahy.Append(QLatin1String(line.data(), static_cast<qsizetype>(line.size())));
    extras_.MovePlayed(side, cell);
    UpdateCommands();
    analysis_.BoardChanged();
}

void TOkno1::GameDecided(GameResult result) {
    const std::string_view line = ResultLine(result);
    Tahy.Append(QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size())));
    listedResult_ = result;
    if (IsWin(result)) {
        Blikac.SetEnabled(true);
    }
    if (!steps_.IsReplaying()) {
        scores_.GameDecided(result, settings_.GameMode, control_.PersonSide(), opponents_);
    }
    extras_.GameDecided(result);
    UpdateCommands();
}

void TOkno1::MoveTakenBack(Side side, BoardCell cell) {
    opponents_.PositionChanged();
    if (IsWin(listedResult_)) {
        Blikac.SetEnabled(false);
        // A tick may have left the five cleared; the stones stay on the board.
        drawing_->DrawWinningFive(engine_);
    }
    drawing_->Vycisti(cell.column, cell.row);
    // The move's line, and the result line after it.
    Tahy.RemoveLastLines(listedResult_ == GameResult::kOpen ? 1 : 2);
    listedResult_ = GameResult::kOpen;
    extras_.MoveTakenBack(side, cell);
    UpdateCommands();
    analysis_.BoardChanged();
}

}  // namespace zeltrin
