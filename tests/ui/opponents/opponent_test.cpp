// The computer opponent to choose: the menu "Soupeř", the player's preferences file, the
// searching levels thinking off the interface thread while the window stays with the player, and
// another program's engine in a process of its own.

#include <gtest/gtest.h>

#include <QMenu>
#include <QRegularExpression>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "computer/searcher.h"
#include "settings/preferences.h"
#include "test_support/child_processes.h"
#include "test_support/program_fixture.h"
#include "test_support/temp_folder.h"
#include "ui/opponents/opponent_player.h"
#include "ui/opponents/searching_opponent.h"
#include "ui/words/main_window_words.h"
#include "ui/words/move_lines.h"

namespace zeltrin {
namespace {

using test_support::kCrossPixel;

constexpr int kSearchWaitMs = 30000;

// Runs the event loop until the condition holds; false if it never did. (Qt's QTRY_ macros
// would end a GoogleTest test silently, as passed.)
template <class Condition>
bool WaitFor(Condition condition, int timeoutMs = kSearchWaitMs) {
    return QTest::qWaitFor(condition, timeoutMs);
}

// An opponent of the test's own: it keeps every question and answers only when the test says,
// even a question given up since, as a search that ended too late would.
class HeldOpponent final : public Opponent {
  public:
    void Ask(const Position& position, Answer answer) override {
        questions.push_back(position);
        answers.push_back(std::move(answer));
        thinking = true;
    }
    void Stop() override {
        thinking = false;
        ++stops;
    }
    bool Thinking() const override { return thinking; }

    // Answers question `index` (the last by default), however long ago it was asked.
    void AnswerLate(BoardCell cell, int index = -1) {
        thinking = false;
        answers.at(index < 0 ? answers.size() - 1 : static_cast<std::size_t>(index))(cell);
    }

    std::vector<Position> questions;
    std::vector<Answer> answers;
    bool thinking = false;
    int stops = 0;
};

std::string Line(Side side, BoardCell cell) {
    return std::string(MoveLine(side, cell).Text());
}

class OpponentTest : public test_support::ProgramTest {
  protected:
    QMenu* OpponentMenu() const {
        for (QAction* command : okno1->Tahy.actions()) {
            if (command->text() == QStringLiteral("Soupeř")) {
                return command->menu();
            }
        }
        return nullptr;
    }
    void Choose(const QString& name) {
        for (QAction* choice : OpponentMenu()->actions()) {
            if (choice->text() == name) {
                choice->trigger();
                return;
            }
        }
        FAIL() << name.toStdString();
    }
    QString Checked() const {
        for (const QAction* choice : OpponentMenu()->actions()) {
            if (choice->isChecked()) {
                return choice->text();
            }
        }
        return {};
    }
    std::filesystem::path PreferencesFile() const {
        return platform::DriveMapping(driveRoot, current).Resolve(kPreferencesName);
    }
    int SavedLevel() const {
        return ParsePreferences(test_support::ReadBytes(PreferencesFile())).opponentLevel;
    }
    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier) {
        QTest::keyClick(okno1.get(), static_cast<Qt::Key>(key), modifiers);
    }
    bool BusyPointer() const { return okno1->cursor().shape() == Qt::BusyCursor; }
    // The searching level's move for the game on the board, found on a searcher of its own.
    BoardCell SearchedMove(int level) const {
        return Searcher().Choose(PositionOf(okno1->Engine()), level);
    }
};

TEST_F(OpponentTest, TheChoiceIsKeptInThePreferencesFileWrittenOnlyWhenItChanges) {
    // What else the file holds stays as it was.
    std::filesystem::create_directories(driveRoot);
    test_support::WriteBytes(PreferencesFile(), "mark_last_move=true\n");
    Start();
    ASSERT_NE(OpponentMenu(), nullptr);
    QStringList names;
    for (const QAction* choice : OpponentMenu()->actions()) {
        names << choice->text();
        const bool opponent = names.size() <= 6 && !choice->isSeparator();
        EXPECT_EQ(choice->isCheckable(),
                  opponent || choice->text() == QStringLiteral("Začíná počítač"))
            << choice->text().toStdString();
    }
    EXPECT_EQ(names, (QStringList{"Základní", "Pokročilý", "Zkušený", "Mistr", "", "Jiný program…",
                                  "Čas na tah", "", "Začíná počítač", "", "Statistika…",
                                  "Vymazat statistiku"}))
        << "the built-in opponents, another program and its time, who starts, the record";
    EXPECT_EQ(Checked(), QStringLiteral("Základní"));

    Choose(QStringLiteral("Mistr"));
    EXPECT_EQ(okno1->OpponentLevel(), 3);
    EXPECT_EQ(SavedLevel(), 3);
    EXPECT_TRUE(ParsePreferences(test_support::ReadBytes(PreferencesFile())).markLastMove);
    std::filesystem::remove(PreferencesFile());
    Choose(QStringLiteral("Mistr"));
    EXPECT_FALSE(std::filesystem::exists(PreferencesFile())) << "no change, nothing written";
    Choose(QStringLiteral("Zkušený"));
    Choose(QStringLiteral("Mistr"));
    EXPECT_EQ(SavedLevel(), 3);
    EXPECT_EQ(test_support::NamesIn(driveRoot),
              (std::vector<std::string>{"Zeltrin-preferences.ini"}))
        << "Zeltrin.ini is written by Konec alone";
    EXPECT_TRUE(test_support::NamesIn(current).empty());

    Restart();
    EXPECT_EQ(Checked(), QStringLiteral("Mistr"));
    EXPECT_EQ(okno1->OpponentLevel(), 3);
    EXPECT_EQ(dialogs.boxes.size(), 1u) << "the greeting alone";
}

TEST_F(OpponentTest, ADamagedPreferencesFileGivesTheDesignedComputerWithoutABox) {
    std::filesystem::create_directories(driveRoot);
    for (const std::string& bytes :
         {std::string("opponent_level=7\n"), std::string("opponent_level=mistr"),
          std::string("\xff\xfe\x00\x01 opponent_level", 18), std::string(100'000, 'x')}) {
        SCOPED_TRACE(bytes.substr(0, 20));
        test_support::WriteBytes(PreferencesFile(), bytes);
        Restart();
        EXPECT_EQ(Checked(), QStringLiteral("Základní"));
        EXPECT_EQ(dialogs.boxes.size(), 1u);
        ClickCell(10, 10);
        EXPECT_EQ(Moves(), (QStringList{"X J10", "0 I11"})) << "the designed computer's answer";
    }
    std::filesystem::remove(PreferencesFile());
    std::filesystem::create_directories(PreferencesFile());
    Restart();
    EXPECT_EQ(Checked(), QStringLiteral("Základní")) << "a folder in the file's place";
    EXPECT_EQ(dialogs.boxes.size(), 1u);
}

TEST_F(OpponentTest, AFailedWriteIsToldOnceAndTheChoiceHoldsForTheRun) {
    test_support::WriteBytes(driveRoot, "a file where the configuration folder should be");
    Start();
    Choose(QStringLiteral("Mistr"));
    ASSERT_EQ(dialogs.boxes.size(), 2u);
    EXPECT_EQ(dialogs.boxes.back().kind, Box::kError);
    EXPECT_EQ(dialogs.boxes.back().title, QStringLiteral("Zeltrin"));
    EXPECT_TRUE(dialogs.boxes.back().text.startsWith(QStringLiteral("Volbu se nepodařilo uložit")))
        << dialogs.boxes.back().text.toStdString();
    EXPECT_FALSE(dialogs.boxes.back().text.contains(QRegularExpression(QStringLiteral("[0-9]"))));

    Choose(QStringLiteral("Pokročilý"));
    EXPECT_EQ(dialogs.boxes.size(), 2u) << "told once";
    EXPECT_EQ(okno1->OpponentLevel(), 1);
    EXPECT_EQ(Checked(), QStringLiteral("Pokročilý"));
    ClickCell(10, 10);
    ASSERT_TRUE(WaitFor([&] { return Moves().size() == 2; }));
}

TEST_F(OpponentTest, ASearchingLevelAnswersLaterAndPressesWaitForTheAnswer) {
    Start();
    Choose(QStringLiteral("Mistr"));
    const std::uint32_t random = okno1->Engine().RandomState();
    ClickCell(10, 10);
    EXPECT_EQ(Moves(), (QStringList{"X J10"})) << "the cross at once";
    const BoardCell expected = SearchedMove(3);
    EXPECT_TRUE(okno1->ComputerThinking());
    ClickCell(5, 5);
    EXPECT_EQ(Moves().size(), 1) << "a press while the computer thinks is ignored";

    ASSERT_TRUE(WaitFor([&] { return Moves().size() == 2; }));
    EXPECT_EQ(Moves().back().toStdString(), Line(kCircle, expected));
    EXPECT_FALSE(okno1->ComputerThinking());
    EXPECT_FALSE(BusyPointer()) << "the pointer is normal again";
    ClickCell(5, 5);
    EXPECT_EQ(Moves().size(), 3) << "the person's turn again";
    ASSERT_TRUE(WaitFor([&] { return Moves().size() == 4; }));
    EXPECT_EQ(okno1->Engine().RandomState(), random) << "the designed computer drew nothing";
}

TEST_F(OpponentTest, NoAnswerLandsOnABoardThatChangedWhileTheComputerThought) {
    const std::filesystem::path game = folder.Path() / "hra.sgf";
    test_support::WriteBytes(game, "(;FF[4]GM[4]SZ[19];B[cc];W[dd])");
    HeldOpponent held;
    Start();
    okno1->ReplaceSearchingOpponent(held);
    Choose(QStringLiteral("Zkušený"));
    const struct {
        const char* name;
        std::function<void()> change;
        QStringList movesAfter;
    } cases[] = {
        {"Nová Hra", [&] { Click(okno1->NovaHra); }, {}},
        {"take back", [&] { Key(Qt::Key_Z); }, {}},
        {"opening a game",
         [&] {
             dialogs.fileAnswers.push_back(game);
             Key(Qt::Key_O);
         },
         {"X C3", "0 D4"}},
        {"the settings window's OK",
         [&] {
             OpenSettings();
             Click(okno2->OK);
         },
         {}},
        {"closing the window", [&] { okno1->close(); }, {"X J10"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        okno1->NovaHraClick();
        ClickCell(10, 10);
        ASSERT_TRUE(okno1->ComputerThinking());
        ASSERT_TRUE(WaitFor([&] { return BusyPointer(); }));

        c.change();
        EXPECT_FALSE(okno1->ComputerThinking());
        EXPECT_FALSE(held.thinking) << "the search was stopped";
        EXPECT_FALSE(BusyPointer());
        held.AnswerLate({11, 11});
        EXPECT_EQ(Moves(), c.movesAfter);
        EXPECT_EQ(okno1->Engine().Cells(11, 11), kNoSide);
    }
}

TEST_F(OpponentTest, ChangingTheOpponentWhileItThinksHandsTheMoveToTheNewOne) {
    HeldOpponent held;
    Start();
    okno1->ReplaceSearchingOpponent(held);
    Choose(QStringLiteral("Mistr"));
    ClickCell(10, 10);
    ASSERT_TRUE(okno1->ComputerThinking());
    Choose(QStringLiteral("Základní"));
    EXPECT_EQ(Moves(), (QStringList{"X J10", "0 I11"})) << "the designed computer answers at once";
    held.AnswerLate({11, 11});
    EXPECT_EQ(Moves().size(), 2);

    Choose(QStringLiteral("Mistr"));
    ClickCell(5, 5);
    Choose(QStringLiteral("Pokročilý"));
    EXPECT_EQ(held.questions.size(), 3u) << "asked again for the new level";
    held.AnswerLate({11, 11}, 1);
    EXPECT_EQ(Moves().size(), 3) << "the old level's answer";
    held.AnswerLate({11, 11});
    EXPECT_EQ(Moves().back(), QStringLiteral("0 K11"));
}

TEST_F(OpponentTest, TheHintOfASearchingLevelFlashesItsCellForTheBoardAsked) {
    Start();
    Choose(QStringLiteral("Pokročilý"));
    ClickCell(10, 10);
    ASSERT_TRUE(WaitFor([&] { return Moves().size() == 2; }));
    const BoardCell cell = SearchedMove(1);
    Key(Qt::Key_H);
    ASSERT_TRUE(WaitFor([&] { return okno1->Hint().Running(); }));
    const int s = okno1->GetSettings().CellSize;
    EXPECT_TRUE(WaitFor([&] {
        return okno1->Pole.ShownPixel((cell.column - 1) * s + 2, (cell.row - 1) * s + 2) ==
               kCrossPixel;
    })) << "the cross flashes in the searched cell";
    EXPECT_EQ(Moves().size(), 2) << "a hint plays nothing";

    HeldOpponent held;
    okno1->ReplaceSearchingOpponent(held);
    okno1->NovaHraClick();
    ClickCell(10, 10);
    Key(Qt::Key_H);
    EXPECT_EQ(held.questions.size(), 1u) << "no hint while the computer thinks";
    held.AnswerLate({11, 11});
    Key(Qt::Key_H);
    ASSERT_EQ(held.questions.size(), 2u);
    EXPECT_EQ(held.questions.back().moves.size(), 2u);
    ClickCell(5, 5);  // the board changes before the hint comes
    held.AnswerLate({12, 12}, 1);
    EXPECT_FALSE(okno1->Hint().Running()) << "a hint for another board is dropped";
    EXPECT_EQ(Moves().size(), 3);
}

TEST_F(OpponentTest, TheComputerAloneWithASearchingLevelPlaysMoveByMoveToTheEnd) {
    Start();
    okno1->GetSettings().GameMode = GameKind::kComputerAlone;
    okno1->GetSettings().BoardSize = 15;
    Choose(QStringLiteral("Pokročilý"));
    Click(okno1->NovaHra);
    EXPECT_TRUE(Moves().isEmpty()) << "the moves come one after another";
    ASSERT_TRUE(WaitFor([&] { return okno1->Engine().GameOver(); }, 120000));

    // The same game as the level plays against itself.
    SilentListener silent;
    GameEngine replay(silent);
    replay.ResetTables(15);
    Searcher searcher;
    QStringList expected;
    while (!replay.GameOver()) {
        const BoardCell cell = searcher.Choose(PositionOf(replay), 1);
        expected << QString::fromStdString(Line(replay.SideToMove(), cell));
        ASSERT_TRUE(replay.Tahni(cell.column, cell.row));
    }
    EXPECT_EQ(Moves().mid(0, expected.size()), expected);
    EXPECT_EQ(Moves().size(), expected.size() + 1) << "and the result";

    // Nová Hra stops a game under way and plays a new one; closing the window stops it too.
    Click(okno1->NovaHra);
    ASSERT_TRUE(WaitFor([&] { return Moves().size() >= 3; }));
    Click(okno1->NovaHra);
    EXPECT_TRUE(Moves().isEmpty());
    ASSERT_TRUE(WaitFor([&] { return Moves().size() >= 3; }));
    okno1->close();
    EXPECT_FALSE(okno1->ComputerThinking());
    const QStringList stopped = Moves();
    QTest::qWait(100);
    EXPECT_EQ(Moves(), stopped);
}

// --- the searching opponent on its own --------------------------------------------------------

TEST(SearchingOpponent, AnswersTheLastQuestionOnTheInterfaceThread) {
    const Position replaced{15, {{8, 8}}, {}};
    const Position position{15, {{8, 8}, {9, 9}, {8, 9}}, {}};
    SearchingOpponent opponent(2);
    int replacedAnswers = 0;
    std::vector<BoardCell> answers;
    std::thread::id answeredOn;
    opponent.Ask(replaced, [&](BoardCell) { ++replacedAnswers; });
    opponent.Ask(position, [&](BoardCell cell) {
        answers.push_back(cell);
        answeredOn = std::this_thread::get_id();
    });
    EXPECT_TRUE(opponent.Thinking());
    EXPECT_TRUE(answers.empty()) << "never within Ask";
    ASSERT_TRUE(WaitFor([&] { return !opponent.Thinking(); }));
    EXPECT_EQ(answers, (std::vector<BoardCell>{Searcher().Choose(position, 2)}));
    EXPECT_EQ(answeredOn, std::this_thread::get_id());
    EXPECT_EQ(replacedAnswers, 0);

    opponent.SetLevel(1);
    opponent.Ask(position, [&](BoardCell cell) { answers.push_back(cell); });
    ASSERT_TRUE(WaitFor([&] { return !opponent.Thinking(); }));
    EXPECT_EQ(answers.back(), Searcher().Choose(position, 1)) << "one worker";
}

TEST(SearchingOpponent, AStoppedQuestionIsNeverAnsweredAndTheWorkerEndsAtOnce) {
    // A search that ends only when it is stopped (or after a minute, should the stop fail).
    std::atomic<int> searches{0};
    std::atomic<int> stopped{0};
    const auto endless = [&](const Position&, int, const std::atomic<bool>* stop) {
        ++searches;
        const auto until = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        while (!*stop && std::chrono::steady_clock::now() < until) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        stopped += *stop ? 1 : 0;
        return BoardCell{1, 1};
    };
    auto opponent = std::make_unique<SearchingOpponent>(3, endless);
    int answers = 0;
    opponent->Ask({}, [&](BoardCell) { ++answers; });
    ASSERT_TRUE(WaitFor([&] { return searches == 1; }));
    opponent->Stop();
    EXPECT_FALSE(opponent->Thinking());
    opponent->Ask({}, [&](BoardCell) { ++answers; });
    ASSERT_TRUE(WaitFor([&] { return searches == 2; }));

    opponent.reset();  // waits for the worker
    EXPECT_EQ(stopped.load(), 2) << "both searches ended by the stop flag";
    QCoreApplication::processEvents();
    EXPECT_EQ(answers, 0);
}

// Another program's engine, "Jiný program…": chosen in a file dialog or with --brain, remembered
// in the preferences file, named in the window's title as it names itself.
class BrainChoiceTest : public OpponentTest {
  protected:
    ~BrainChoiceTest() override {
        okno2.reset();
        okno1.reset();
        EXPECT_EQ(test_support::ChildProcesses(), std::vector<std::string>())
            << "every engine ended with the program";
    }
    void ChooseBrain(const std::filesystem::path& program) {
        dialogs.fileAnswers.push_back(program);
        Choose(QStringLiteral("Jiný program…"));
    }
    Preferences Saved() const {
        return ParsePreferences(test_support::ReadBytes(PreferencesFile()));
    }
    bool TitleIs(const QString& title) const {
        return WaitFor([&] { return okno1->windowTitle() == title; }, 10000);
    }
    static bool NoEngineLeft() {
        return WaitFor([] { return test_support::ChildProcesses().empty(); }, 10000);
    }
};

// pbrain-zeltrin names itself "Zeltrin 1.0.0": the title gives its short name.
const QString kPbrainTitle = QStringLiteral("Zeltrin – Zeltrin");

TEST_F(BrainChoiceTest, AnEngineChosenInTheFileDialogPlaysIsNamedAndRemembered) {
    Start();
    ChooseBrain(PBRAIN_ZELTRIN_PATH);
    EXPECT_EQ(dialogs.fileDialogs, (std::vector<QString>{QStringLiteral("Jiný program")}));
    EXPECT_EQ(Checked(), QStringLiteral("Jiný program…"));
    EXPECT_TRUE(Saved().useBrain);
    EXPECT_EQ(Saved().brainPath, PBRAIN_ZELTRIN_PATH);
    EXPECT_TRUE(TitleIs(kPbrainTitle)) << okno1->windowTitle().toStdString();
    ClickCell(10, 10);
    EXPECT_TRUE(okno1->ComputerThinking());
    ASSERT_TRUE(WaitFor([&] { return Moves().size() == 2; }));
    EXPECT_TRUE(Moves().back().startsWith(QStringLiteral("0 ")));

    Restart();
    EXPECT_EQ(Checked(), QStringLiteral("Jiný program…"));
    EXPECT_TRUE(TitleIs(kPbrainTitle)) << "started after the greeting, named before any move";
    ClickCell(10, 10);
    ASSERT_TRUE(WaitFor([&] { return Moves().size() == 2; }));

    // A cancelled dialog keeps the engine; a built-in opponent replaces it and ends it.
    dialogs.fileAnswers.push_back(std::nullopt);
    Choose(QStringLiteral("Jiný program…"));
    EXPECT_EQ(Checked(), QStringLiteral("Jiný program…"));
    ASSERT_NE(okno1->PlayingBrain(), nullptr);
    Choose(QStringLiteral("Základní"));
    EXPECT_EQ(okno1->windowTitle(), QStringLiteral("Zeltrin"));
    EXPECT_FALSE(Saved().useBrain);
    EXPECT_TRUE(NoEngineLeft());
    dialogs.fileAnswers.push_back(std::nullopt);
    Choose(QStringLiteral("Jiný program…"));
    EXPECT_EQ(Checked(), QStringLiteral("Základní"));
    EXPECT_EQ(dialogs.boxes.size(), 1u) << "the greeting of the second run alone";
}

TEST_F(BrainChoiceTest, BrainOnTheCommandLineChoosesTheEngineBeforeTheWindowShows) {
    okno1 = std::make_unique<TOkno1>(application, platform::DriveMapping(driveRoot, current));
    okno2 = std::make_unique<TOkno2>(*okno1);
    okno1->UseBrain(std::filesystem::relative(PBRAIN_ZELTRIN_PATH));
    EXPECT_EQ(okno1->PlayingBrain()->Running(), false) << "not before the greeting";
    okno1->Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(okno1.get()));
    EXPECT_EQ(Saved().brainPath, PBRAIN_ZELTRIN_PATH) << "kept with its whole path";
    EXPECT_TRUE(TitleIs(kPbrainTitle));
    ClickCell(10, 10);
    ASSERT_TRUE(WaitFor([&] { return Moves().size() == 2; }));
}

TEST_F(BrainChoiceTest, ABareNameIsAProgramOnThePath) {
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", QByteArray::fromStdString(
                        std::filesystem::path(PBRAIN_ZELTRIN_PATH).parent_path().string()) +
                        ":" + path);
    Start();
    okno1->UseBrain("pbrain-zeltrin");
    qputenv("PATH", path);
    EXPECT_EQ(Saved().brainPath, PBRAIN_ZELTRIN_PATH);
    EXPECT_TRUE(TitleIs(kPbrainTitle));
}

TEST_F(BrainChoiceTest, AFailingEngineIsToldAndTheDesignedComputerPlaysItsMove) {
    Start();
    ChooseBrain(ZELTRIN_TEST_BRAIN_STONE);
    ClickCell(10, 10);
    ASSERT_TRUE(WaitFor([&] { return dialogs.boxes.size() == 2; }));
    EXPECT_EQ(dialogs.boxes.back(),
              (Box{Box::kError, QStringLiteral("Soupeř"),
                   QStringLiteral("Program „Stone test 1.0“ zahrál na obsazené pole J10. Dál "
                                  "hraje Základní počítač.")}));
    EXPECT_EQ(Moves(), (QStringList{"X J10", "0 I11"})) << "the designed computer's answer";
    EXPECT_EQ(Checked(), QStringLiteral("Základní"));
    EXPECT_EQ(okno1->windowTitle(), QStringLiteral("Zeltrin"));
    EXPECT_EQ(okno1->PlayingBrain(), nullptr);
    EXPECT_TRUE(Saved().useBrain) << "the choice stays for the next run";
    EXPECT_TRUE(NoEngineLeft());
    ClickCell(5, 5);
    EXPECT_EQ(Moves().size(), 4) << "the designed computer answers at once";

    // Chosen again, it plays again, until it fails again; an engine that crashes likewise.
    ChooseBrain(ZELTRIN_TEST_BRAIN_CRASH);
    okno1->NovaHraClick();
    for (int column = 1; column <= 3; ++column) {
        ClickCell(column, 10);
        ASSERT_TRUE(WaitFor([&] { return Moves().size() == 2 * column; }));
    }
    EXPECT_EQ(dialogs.boxes.size(), 3u);
    EXPECT_TRUE(dialogs.boxes.back().text.contains(QStringLiteral("„Crash test 1.0“ havaroval")))
        << dialogs.boxes.back().text.toStdString();
    EXPECT_EQ(Checked(), QStringLiteral("Základní"));
}

TEST_F(BrainChoiceTest, AnEngineChosenInAnEarlierRunThatRefusesTheBoardIsToldAtTheStart) {
    std::filesystem::create_directories(driveRoot);
    Preferences chosen;
    chosen.useBrain = true;
    chosen.brainPath = ZELTRIN_TEST_BRAIN_SIZE15;
    test_support::WriteBytes(PreferencesFile(), FormatPreferences(chosen));
    Start();
    ASSERT_TRUE(WaitFor([&] { return dialogs.boxes.size() == 2; }));
    EXPECT_EQ(dialogs.boxes.front().title, QString::fromUtf8(kNoticeTitle.data()))
        << "the greeting first";
    EXPECT_EQ(
        dialogs.boxes.back().text,
        QStringLiteral("Program „Size 15 test 1.0“ nehraje na ploše 19 × 19 (odpověděl „ERROR "
                       "unsupported size“). Dál hraje Základní počítač."));
    EXPECT_EQ(Checked(), QStringLiteral("Základní"));
    ClickCell(10, 10);
    EXPECT_EQ(Moves(), (QStringList{"X J10", "0 I11"}));
}

TEST_F(BrainChoiceTest, TheHintComesFromTheBuiltInOpponentNeverFromTheEngine) {
    const std::filesystem::path log = folder.Path() / "commands";
    qputenv("ZELTRIN_TEST_BRAIN_LOG", QByteArray::fromStdString(log.string()));
    Start();
    ChooseBrain(ZELTRIN_TEST_BRAIN_LOG);
    ClickCell(10, 10);
    ASSERT_TRUE(WaitFor([&] { return Moves().size() == 2; }));
    const std::string told = test_support::ReadBytes(log);
    Key(Qt::Key_H);
    EXPECT_TRUE(okno1->Hint().Running()) << "the designed computer's hint, at once";
    QTest::qWait(50);
    EXPECT_EQ(test_support::ReadBytes(log), told) << "nothing more asked of the engine";
    qunsetenv("ZELTRIN_TEST_BRAIN_LOG");
}

TEST_F(BrainChoiceTest, TheComputerAloneIsTheEngineOnBothSides) {
    Start();
    okno1->GetSettings().GameMode = GameKind::kComputerAlone;
    okno1->GetSettings().BoardSize = 15;
    ChooseBrain(PBRAIN_ZELTRIN_PATH);
    Click(okno1->NovaHra);
    ASSERT_TRUE(WaitFor([&] { return okno1->Engine().GameOver(); }, 60000));
    EXPECT_GE(Moves().size(), 10);
    EXPECT_TRUE(dialogs.boxes.size() == 1u) << "no failure";
}

}  // namespace
}  // namespace zeltrin
