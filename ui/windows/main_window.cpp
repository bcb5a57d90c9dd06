#include "ui/windows/main_window.h"

#include <QActionGroup>
#include <QDate>
#include <QFile>
#include <QKeySequence>
#include <QMenu>
#include <QStandardPaths>
#include <QString>
#include <QTimer>
#include <system_error>

#include "engine/record_replay.h"
#include "platform/in_out_error.h"
#include "platform/widgets/clipboard.h"
#include "settings/settings_file.h"
#include "ui/saved_games/game_file.h"
#include "ui/words/board_words.h"
#include "ui/words/game_file_messages.h"
#include "ui/words/move_lines.h"
#include "ui/words/preferences_messages.h"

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

// The extras' texts.
constexpr const char* kGameFilter = "Hry SGF (*.sgf);;Všechny soubory (*)";
constexpr const char* kHelpTitle = "Nápověda";
constexpr const char* kHelpText =
    "Klepnutí na pole kterýmkoli tlačítkem myši: tah (proti počítači odpoví počítač).\n"
    "\n"
    "Šipky: kurzor na ploše (první ukáže poslední tah nebo střed), Home, End, PageUp, PageDown:\n"
    "na kraj řádku nebo sloupce; mezerník nebo Enter: tah na pole kurzoru.\n"
    "\n"
    "Ctrl+Z nebo Backspace: vrátit tah (proti počítači celé kolo, tah počítače i váš).\n"
    "Ctrl+Y nebo Ctrl+Shift+Z: znovu vrácený tah (proti počítači i s jeho odpovědí).\n"
    "Ctrl+Home, Ctrl+End: na začátek hry, na konec hry.\n"
    "Ctrl+H: nápověda tahu; pole, které by zvolil počítač, třikrát blikne.\n"
    "Ctrl+M: označit poslední tah.\n"
    "Ctrl+S: uložit hru do souboru SGF.\n"
    "Ctrl+O: otevřít uloženou hru (také „Vazuzive HRA.sgf“ při spuštění).\n"
    "Ctrl+C: kopírovat tahy, vybrané řádky, jinak celý seznam.\n"
    "Ctrl+A: vybrat všechny tahy.\n"
    "F1: tato nápověda.\n"
    "\n"
    "Soupeř: Základní počítač, nebo silnější Pokročilý, Zkušený a Mistr, nebo jiný program\n"
    "pro turnaje piškvorek (také „Vazuzive --brain PROGRAM“); volba se pamatuje.\n"
    "\n"
    "Řádky seznamu tahů se vybírají myší, pravé tlačítko na seznamu nabídne tyto příkazy.";

// The opponents in the menu "Soupeř", by level, and another program's engine after them.
constexpr const char* kOpponentNames[] = {"Základní", "Pokročilý", "Zkušený", "Mistr"};
static_assert(std::size(kOpponentNames) == kComputerLevelRange.max + 1);
constexpr const char* kBrainChoice = "Jiný program…";
constexpr const char* kBrainDialogTitle = "Jiný program";
constexpr const char* kBrainFilter = "Všechny soubory (*)";
constexpr const char* kBrainBoxTitle = "Soupeř";
constexpr const char* kTitle = "Zeltrin";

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
      computer_(
          *this,
          [this](BoardCell cell) {
              App().Guard([&] { control_.PlayComputersMove(settings_.GameMode, computer_, cell); });
          }),
      hint_(Pole, settings_),
      history_(engine_),
      extras_(Pole, settings_, engine_),
      preferences_(drives_) {
    setWindowTitle(QString::fromUtf8(kTitle));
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
    AddPlayersCommands();
    ApplyOpponent();

    // The keyboard on the board: the arrows of the buttons and of the window itself are the
    // board's, and a cell played with the keys is a press of the mouse there.
    extras_.TakeArrowsFrom({&NovaHra, &Nastav, &Konec, this}, Tahy);
    extras_.SetOnPress([this](int x, int y) { PoleMouseDown(x, y); });
    extras_.SetMarkLastMove(preferences_.Get().markLastMove);
    Tahy.setAccessibleName(
        QString::fromUtf8(kMoveListName.data(), static_cast<qsizetype>(kMoveListName.size())));
}

TOkno1::~TOkno1() = default;

void TOkno1::AddPlayersCommands() {
    const auto command = [this](const char* text, QList<QKeySequence> keys, void (TOkno1::*run)()) {
        return &AddCommand(QString::fromUtf8(text), keys, [this, run] { (this->*run)(); });
    };
    using Keys = QList<QKeySequence>;
    QAction* copy =
        command("Kopírovat", Keys{QKeySequence(Qt::CTRL | Qt::Key_C)}, &TOkno1::CopyMoves);
    QAction* selectAll =
        &AddCommand(QString::fromUtf8("Vybrat vše"), {QKeySequence(Qt::CTRL | Qt::Key_A)},
                    [this] { Tahy.SelectAll(); });
    QAction* takeBack = command(
        "Vrátit tah", Keys{QKeySequence(Qt::CTRL | Qt::Key_Z), QKeySequence(Qt::Key_Backspace)},
        &TOkno1::TakeBack);
    QAction* replay = command(
        "Znovu",
        Keys{QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)},
        &TOkno1::Replay);
    QAction* toStart =
        command("Na začátek", Keys{QKeySequence(Qt::CTRL | Qt::Key_Home)}, &TOkno1::TakeBackAll);
    QAction* toEnd =
        command("Na konec", Keys{QKeySequence(Qt::CTRL | Qt::Key_End)}, &TOkno1::ReplayAll);
    QAction* hint =
        command("Nápověda tahu", Keys{QKeySequence(Qt::CTRL | Qt::Key_H)}, &TOkno1::ShowHint);
    markCommand_ = command("Označit poslední tah", Keys{QKeySequence(Qt::CTRL | Qt::Key_M)},
                           &TOkno1::ToggleLastMoveMark);
    markCommand_->setCheckable(true);
    markCommand_->setChecked(preferences_.Get().markLastMove);
    QAction* save = command("Uložit hru…", Keys{QKeySequence(Qt::CTRL | Qt::Key_S)},
                            static_cast<void (TOkno1::*)()>(&TOkno1::SaveGame));
    QAction* open = command("Otevřít hru…", Keys{QKeySequence(Qt::CTRL | Qt::Key_O)},
                            static_cast<void (TOkno1::*)()>(&TOkno1::OpenGame));
    QAction* help = command("Nápověda", Keys{QKeySequence(Qt::Key_F1)}, &TOkno1::ShowHelp);
    Tahy.SetMenuCommands({{copy, selectAll},
                          {takeBack, replay, toStart, toEnd},
                          {hint, markCommand_},
                          {save, open},
                          {AddOpponentMenu()},
                          {help}});
}

QAction* TOkno1::AddOpponentMenu() {
    auto* menu = new QMenu(QString::fromUtf8("Soupeř"), this);
    opponentChoices_ = new QActionGroup(menu);
    for (int level = 0; level < static_cast<int>(std::size(kOpponentNames)); ++level) {
        QAction* choice = menu->addAction(QString::fromUtf8(kOpponentNames[level]));
        choice->setCheckable(true);
        opponentChoices_->addAction(choice);
        connect(choice, &QAction::triggered, this,
                [this, level] { App().Guard([&] { ChooseOpponent(level); }); });
    }
    menu->addSeparator();
    brainChoice_ = menu->addAction(QString::fromUtf8(kBrainChoice));
    brainChoice_->setCheckable(true);
    opponentChoices_->addAction(brainChoice_);
    connect(brainChoice_, &QAction::triggered, this,
            [this] { App().Guard([&] { ChooseBrain(); }); });
    return menu->menuAction();
}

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
            App().GetDialogs().ShowInformation(this, QString::fromUtf8(kNoticeTitle),
                                               QString::fromUtf8(kNoticeText));
        }
        Byl2.setChecked(true);
    }
    Byl3.setChecked(false);
    // Another program chosen in an earlier run starts once the player has been greeted, so that
    // its name shows and a failure is told before the first move.
    if (brainOpponent_ && Byl2.isChecked()) {
        brainOpponent_->Prepare(settings_.BoardSize);
    }
    if (gameToOpen_ && Byl2.isChecked()) {
        const std::filesystem::path path = *std::exchange(gameToOpen_, std::nullopt);
        App().Guard([&] { OpenGame(path); });
    }
}

void TOkno1::StartNewGame() {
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
    control_.PressAt(settings_.GameMode, Computer(), settings_.CellSize, x, y);
}

void TOkno1::NovaHraClick() {
    FormActivate();
    // A game of the computer alone that is still being played (a skipped activation) goes on.
    if (settings_.GameMode == GameKind::kComputerAlone && !computer_.ThinkingOfMove()) {
        control_.PlayComputerAloneGame(Computer());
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
    // another program's engine is told END and let go.
    computer_.SetOpponent(nullptr);
    brainOpponent_.reset();
    Form::closeEvent(event);
}

void TOkno1::TakeBack() {
    hint_.Stop();
    history_.TakeBack(control_, settings_.GameMode);
}

void TOkno1::Replay() {
    hint_.Stop();
    history_.Replay(settings_.GameMode);
    AskForAnswerStillOwed();
}

void TOkno1::TakeBackAll() {
    hint_.Stop();
    history_.TakeBackAll(control_, settings_.GameMode);
}

void TOkno1::ReplayAll() {
    hint_.Stop();
    history_.ReplayAll(settings_.GameMode);
    AskForAnswerStillOwed();
}

void TOkno1::AskForAnswerStillOwed() {
    // A searching opponent's answer can be taken back before it came: the person's move then
    // comes back alone, and the computer is asked again.
    if (settings_.GameMode == GameKind::kAgainstComputer &&
        control_.ComputerToMove(settings_.GameMode) && !computer_.ThinkingOfMove()) {
        control_.HandOverToComputer(settings_.GameMode, Computer());
    }
}

void TOkno1::ToggleLastMoveMark() {
    const bool shown = markCommand_->isChecked();
    extras_.SetMarkLastMove(shown);
    preferences_.Change([shown](Preferences& preferences) { preferences.markLastMove = shown; },
                        this, App().GetDialogs());
}

void TOkno1::ShowHint() {
    // Another program may be slow or costly to ask: the built-in opponent gives its hints.
    if (Opponent* const adviser = BuiltInOpponent()) {
        if (control_.HintAllowed(settings_.GameMode)) {
            computer_.AskHint(engine_, *adviser,
                              [this](BoardCell cell) { hint_.Start(cell, engine_.SideToMove()); });
        }
        return;
    }
    if (const std::optional<BoardCell> cell =
            control_.Hint(settings_.GameMode, settings_.Aggressiveness)) {
        hint_.Start(*cell, engine_.SideToMove());
    }
}

void TOkno1::ChooseOpponent(int level) {
    level = kComputerLevelRange.Clamp(level);
    const Preferences& chosen = preferences_.Get();
    if (level == chosen.opponentLevel && !chosen.useBrain && !brainFailed_) {
        CheckOpponentChoice();
        return;
    }
    ChangeOpponent([level](Preferences& preferences) {
        preferences.opponentLevel = level;
        preferences.useBrain = false;
    });
}

void TOkno1::ChangeOpponent(const std::function<void(Preferences&)>& change) {
    const bool answerOwed = computer_.ThinkingOfMove();
    brainFailed_ = false;
    preferences_.Change(change, this, App().GetDialogs());
    ApplyOpponent();
    if (answerOwed) {
        control_.HandOverToComputer(settings_.GameMode, Computer());
    }
}

void TOkno1::ChooseBrain() {
    const std::optional<std::filesystem::path> program = App().GetDialogs().ChooseFileToOpen(
        this, QString::fromUtf8(kBrainDialogTitle), QString::fromUtf8(kBrainFilter));
    if (!program) {
        CheckOpponentChoice();
        return;
    }
    UseBrain(*program);
}

void TOkno1::UseBrain(const std::filesystem::path& program) {
    std::error_code error;
    std::filesystem::path absolute = std::filesystem::absolute(program, error);
    if (error) {
        absolute = program;
    }
    // A bare name that is no file here is a program on the PATH, as a shell would take it.
    if (!program.has_parent_path() && !std::filesystem::exists(absolute, error)) {
        const QString found = QStandardPaths::findExecutable(QFile::decodeName(program.c_str()));
        if (!found.isEmpty()) {
            absolute = std::filesystem::path(QFile::encodeName(found).toStdString());
        }
    }
    const std::string path = absolute.lexically_normal().string();
    ChangeOpponent([&path](Preferences& preferences) {
        preferences.useBrain = true;
        preferences.brainPath = path;
    });
}

void TOkno1::BrainFailed(const BrainFailure& failure) {
    const QString name = brainOpponent_->Name();
    const bool answerOwed = computer_.ThinkingOfMove();
    brainFailed_ = true;
    ApplyOpponent();
    App().GetDialogs().ShowError(
        this, QString::fromUtf8(kBrainBoxTitle),
        QString::fromStdString(BrainFailureMessage(name.toStdString(), failure)));
    if (answerOwed) {
        control_.HandOverToComputer(settings_.GameMode, Computer());
    }
}

void TOkno1::ReplaceSearchingOpponent(Opponent& opponent) {
    searchingReplacement_ = &opponent;
    ApplyOpponent();
}

ComputerPlayer& TOkno1::Computer() {
    if (computer_.GetOpponent() != nullptr) {
        return computer_;
    }
    designed_ = DesignedComputer(settings_.Aggressiveness);
    return designed_;
}

void TOkno1::ApplyOpponent() {
    computer_.Stop();
    const Preferences& chosen = preferences_.Get();
    const std::filesystem::path program(chosen.brainPath);
    if (!chosen.useBrain || chosen.brainPath.empty() || brainFailed_) {
        computer_.SetOpponent(BuiltInOpponent());
        brainOpponent_.reset();
    } else if (!brainOpponent_ || brainOpponent_->Program() != program) {
        auto engine = std::make_unique<BrainOpponent>(
            program, chosen.brainTurnMs,
            [this](const BrainFailure& failure) {
                // The report comes from the engine's own events, which must not destroy it.
                QTimer::singleShot(0, this, [this, from = brainOpponent_.get(), failure] {
                    if (brainOpponent_.get() == from && from != nullptr) {
                        App().Guard([&] { BrainFailed(failure); });
                    }
                });
            },
            [this] { ShowOpponentName(); });
        computer_.SetOpponent(engine.get());
        brainOpponent_ = std::move(engine);
        if (Byl2.isChecked()) {
            brainOpponent_->Prepare(settings_.BoardSize);
        }
    }
    CheckOpponentChoice();
    ShowOpponentName();
}

int TOkno1::BuiltInLevel() const {
    return brainFailed_ ? 0 : preferences_.Get().opponentLevel;
}

Opponent* TOkno1::BuiltInOpponent() {
    const int level = BuiltInLevel();
    if (level == 0) {
        return nullptr;
    }
    if (searchingReplacement_ != nullptr) {
        return searchingReplacement_;
    }
    searching_.SetLevel(kSearchLevelRange.Clamp(level));
    return &searching_;
}

void TOkno1::CheckOpponentChoice() {
    if (brainOpponent_) {
        brainChoice_->setChecked(true);
    } else {
        opponentChoices_->actions()[BuiltInLevel()]->setChecked(true);
    }
}

void TOkno1::ShowOpponentName() {
    QString title = QString::fromUtf8(kTitle);
    if (brainOpponent_) {
        title += QStringLiteral(" – ") + brainOpponent_->Name();
    }
    setWindowTitle(title);
}

void TOkno1::SaveGame() {
    const std::optional<std::filesystem::path> path =
        App().GetDialogs().ChooseFileToSave(this, QString::fromUtf8("Uložit hru"),
                                            QString::fromUtf8(kGameFilter), QStringLiteral("sgf"));
    if (!path) {
        return;
    }
    RecordInfo info;
    info.date = QDate::currentDate().toString(Qt::ISODate).toStdString();
    info.version = ZELTRIN_VERSION;
    SaveGameFile(*path, RecordOfGame(engine_), info);
}

void TOkno1::OpenGame() {
    if (const std::optional<std::filesystem::path> path = App().GetDialogs().ChooseFileToOpen(
            this, QString::fromUtf8("Otevřít hru"), QString::fromUtf8(kGameFilter))) {
        OpenGame(*path);
    }
}

void TOkno1::OpenGame(const std::filesystem::path& path) {
    // Read and checked whole before anything of the game on the board changes.
    const GameRecord record = LoadGameFile(path);
    settings_.BoardSize = record.boardSize;
    StartNewGame();
    const ReplayOutcome outcome = ReplayRecord(engine_, record);
    control_.ContinueOpenedGame(settings_.GameMode, Computer());
    if (outcome.leftOut > 0) {
        App().GetDialogs().ShowInformation(
            this, QString::fromUtf8("Otevřít hru"),
            QString::fromStdString(LeftOutMovesMessage(outcome.placed, outcome.leftOut)));
    }
}

void TOkno1::CopyMoves() {
    platform::CopyToClipboard(Tahy.HasSelection() ? Tahy.SelectedText() : Tahy.Text());
}

void TOkno1::ShowHelp() {
    App().GetDialogs().ShowInformation(this, QString::fromUtf8(kHelpTitle),
                                       QString::fromUtf8(kHelpText));
}

void TOkno1::BlikacTimer() {
    drawing_->BlinkTick(engine_);
}

void TOkno1::GameStarted() {
    computer_.PositionChanged();
    if (brainOpponent_) {
        brainOpponent_->NewGame(engine_.BoardSize());
    }
    Tahy.Clear();
    listedResult_ = GameResult::kOpen;
    history_.Forget();
    extras_.GameStarted();
}

void TOkno1::MovePlayed(Side side, BoardCell cell) {
    computer_.PositionChanged();
    drawing_->Oznac(cell.column, cell.row, side);
    const std::string_view line = MoveLine(side, cell).Text();
    Tahy.Append(QLatin1String(line.data(), static_cast<qsizetype>(line.size())));
    extras_.MovePlayed(side, cell);
}

void TOkno1::GameDecided(GameResult result) {
    const std::string_view line = ResultLine(result);
    Tahy.Append(QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size())));
    listedResult_ = result;
    if (IsWin(result)) {
        Blikac.SetEnabled(true);
    }
    extras_.GameDecided(result);
}

void TOkno1::MoveTakenBack(Side side, BoardCell cell) {
    computer_.PositionChanged();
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
}

}  // namespace zeltrin
