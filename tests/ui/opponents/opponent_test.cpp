// The computer opponent to choose: the menu "Soupeř", the player's preferences file, the
// searching levels thinking off the interface thread while the window stays with the player, and
// another program's brain in a process of its own.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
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
#include "ui/words/opponent_words.h"

namespace zeltrin {
namespace {

using test_support::kCrossPixel;

// Upper limit of a wait, in milliseconds. A wait ends as soon as its condition holds, so the full
// 30 s pass only when the condition stays false.
constexpr int kSearchWaitMs = 30000;

// Runs the event loop until the condition holds; false if it never did. (Qt's QTRY_ macros
// would end a GoogleTest test silently, as passed.)
template <class Condition>
bool WaitFor(Condition condition, int timeoutMs = kSearchWaitMs) {
    // The event loop has to run here because the searching opponent hands its answers over through
    // it. A plain sleep would leave them undelivered.
    return QTest::qWaitFor(condition, timeoutMs);
}

// An opponent of the test's own: it keeps every question and answers only when the test says,
// even a question given up since, as a search that ended too late would.
class HeldOpponent final : public Opponent {
  public:
    // Both lists grow together, so index i in each belongs to the same question. A new question
    // leaves the earlier callbacks in place, and none is called from within Ask.
    void Ask(const Position& position, Answer answer) override {
        questions.push_back(position);
        answers.push_back(std::move(answer));
        thinking = true;
    }
    // Clears the flag but keeps the callback, so AnswerLate can still deliver an answer to a
    // question that was stopped.
    void Stop() override {
        thinking = false;
        ++stops;
    }
    bool Thinking() const override { return thinking; }

    // Answers question `index` (the last by default), however long ago it was asked.
    void AnswerLate(BoardCell cell, int index = -1) {
        // Cleared before the callback runs: a callback that asks the next question at once sets
        // the flag again, and clearing it afterwards would hide that question.
        thinking = false;
        // A negative index picks the latest question. If nothing was asked, at() throws, which
        // fails the test at this point.
        answers.at(index < 0 ? answers.size() - 1 : static_cast<std::size_t>(index))(cell);
    }

    // The positions in the order they were asked, so a test can count the questions and see which
    // board each was about.
    std::vector<Position> questions;
    std::vector<Answer> answers;
    bool thinking = false;
    int stops = 0;
};

// Gives a cell in the wording of the move list, so a searched cell can be compared with Moves():
// kCircle at {11, 11} reads "0 K11".
std::string Line(Side side, BoardCell cell) {
    return std::string(MoveLine(side, cell).Text());
}

// Drives the opponent menu by the texts the player sees and reads the results back from the move
// list, the window and the saved file. The menu is looked up again on each call, so no menu
// pointer is held across a Restart.
class OpponentTest : public test_support::ProgramTest {
  protected:
    // Null when no command has that text. Choose, Item and Checked use the result without testing
    // it, so they need a started window whose menu exists.
    QMenu* OpponentMenu() const {
        for (QAction* command : okno1->Tahy.actions()) {
            if (command->text() == QStringLiteral("Soupeř")) {
                return command->menu();
            }
        }
        return nullptr;
    }
    // Triggers the item as a click on it would. FAIL returns from this helper alone, so after an
    // unknown name the calling test goes on with the opponent it had.
    void Choose(const QString& name) {
        for (QAction* choice : OpponentMenu()->actions()) {
            if (choice->text() == name) {
                choice->trigger();
                return;
            }
        }
        FAIL() << name.toStdString();
    }
    // An item of the menu "Soupeř" or of its "Čas na tah".
    QAction* Item(const QString& name) const {
        // Looks at each item and then one level into its submenu, which is how "5 s" is found
        // inside "Čas na tah". ADD_FAILURE is used because FAIL cannot stand in a function that
        // returns a value.
        for (QAction* item : OpponentMenu()->actions()) {
            if (item->text() == name) {
                return item;
            }
            if (item->menu() != nullptr) {
                for (QAction* inner : item->menu()->actions()) {
                    if (inner->text() == name) {
                        return inner;
                    }
                }
            }
        }
        ADD_FAILURE() << name.toStdString();
        return nullptr;
    }
    // Returns the first checked item in menu order. "Začíná počítač" can be checked as well, but
    // it comes after the opponents, so a checked opponent is found before it.
    QString Checked() const {
        for (const QAction* choice : OpponentMenu()->actions()) {
            if (choice->isChecked()) {
                return choice->text();
            }
        }
        return {};
    }
    // Resolves the name through a drive mapping made from the fixture's two folders, so the path
    // follows the mapping's rules and is not spelled out here.
    std::filesystem::path PreferencesFile() const {
        return platform::DriveMapping(driveRoot, current).Resolve(kPreferencesName);
    }
    // Reads and parses the file anew on every call, so it tells what is on the disk now and not
    // what the window remembers.
    int SavedLevel() const {
        return ParsePreferences(test_support::ReadBytes(PreferencesFile())).opponentLevel;
    }
    // Control is the default because the game's commands used here are Ctrl+Z, Ctrl+H, Ctrl+O and
    // the like. F1 needs Qt::NoModifier passed explicitly.
    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier) {
        QTest::keyClick(okno1.get(), static_cast<Qt::Key>(key), modifiers);
    }
    bool BusyPointer() const { return okno1->cursor().shape() == Qt::BusyCursor; }
    // The searching level's move for the game on the board, found on a searcher of its own.
    BoardCell SearchedMove(int level) const {
        // Takes the board as it stands at the call, so it has to be called while the computer's
        // move is still missing. It searches on the interface thread, so no queued answer can land
        // meanwhile. The comparison relies on equal positions and levels giving equal moves.
        return Searcher().Choose(PositionOf(okno1->Engine()), level);
    }
};

TEST_F(OpponentTest, TheChoiceIsKeptInThePreferencesFileWrittenOnlyWhenItChanges) {
    // What else the file holds stays as it was.
    std::filesystem::create_directories(driveRoot);
    // Written before Start, so the window reads a setting that has nothing to do with the
    // opponent. Saving the level later must carry it along.
    test_support::WriteBytes(PreferencesFile(), "mark_last_move=true\n");
    Start();
    ASSERT_NE(OpponentMenu(), nullptr);
    QStringList names;
    for (const QAction* choice : OpponentMenu()->actions()) {
        names << choice->text();
        // The size already counts the current item: 1 to 5 are the levels, 6 is the separator,
        // which is excluded, and 7 is "Jiný program…".
        const bool opponent = names.size() <= 7 && !choice->isSeparator();
        EXPECT_EQ(choice->isCheckable(),
                  opponent || choice->text() == QStringLiteral("Začíná počítač"))
            << choice->text().toStdString();
    }
    // The empty strings are the separators.
    EXPECT_EQ(names, (QStringList{"Základní", "Pokročilý", "Zkušený", "Mistr", "Velmistr", "",
                                  "Jiný program…", "Čas na tah", "", "Začíná počítač", "",
                                  "Statistika…", "Vymazat statistiku"}))
        << "the built-in opponents, another program and its time, who starts, the record";
    EXPECT_EQ(Checked(), QStringLiteral("Základní"));

    Choose(QStringLiteral("Mistr"));
    EXPECT_EQ(okno1->OpponentLevel(), 3);
    EXPECT_EQ(SavedLevel(), 3);
    EXPECT_TRUE(ParsePreferences(test_support::ReadBytes(PreferencesFile())).markLastMove);
    // With the file gone, a needless write would show itself by bringing the file back.
    std::filesystem::remove(PreferencesFile());
    Choose(QStringLiteral("Mistr"));
    EXPECT_FALSE(std::filesystem::exists(PreferencesFile())) << "no change, nothing written";
    // Going to another level and back makes two real changes, so the file exists again and must
    // end with level 3.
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
    // A level out of range, a value that is no number, binary bytes and a very long file. The
    // explicit length carries the string past its zero byte, where a conversion from the plain
    // literal would stop after two bytes.
    for (const std::string& bytes :
         {std::string("opponent_level=7\n"), std::string("opponent_level=mistr"),
          std::string("\xff\xfe\x00\x01 opponent_level", 18), std::string(100'000, 'x')}) {
        // Cut to 20 bytes, because the last input would put 100,000 characters into a failure
        // message.
        SCOPED_TRACE(bytes.substr(0, 20));
        test_support::WriteBytes(PreferencesFile(), bytes);
        Restart();
        EXPECT_EQ(Checked(), QStringLiteral("Základní"));
        EXPECT_EQ(dialogs.boxes.size(), 1u);
        ClickCell(10, 10);
        // Checked right after the click with no wait, because the designed computer answers within
        // the click itself.
        EXPECT_EQ(Moves(), (QStringList{"X J10", "0 I11"})) << "the designed computer's answer";
    }
    // The file has to go first: create_directories cannot make a folder where a regular file
    // stands.
    std::filesystem::remove(PreferencesFile());
    std::filesystem::create_directories(PreferencesFile());
    Restart();
    EXPECT_EQ(Checked(), QStringLiteral("Základní")) << "a folder in the file's place";
    EXPECT_EQ(dialogs.boxes.size(), 1u);
}

TEST_F(OpponentTest, AFailedWriteIsToldOnceAndTheChoiceHoldsForTheRun) {
    // A regular file at this path means that nothing can be created beneath it, so each attempt to
    // save the preferences fails.
    test_support::WriteBytes(driveRoot, "a file where the configuration folder should be");
    Start();
    Choose(QStringLiteral("Mistr"));
    // The greeting and the error. ASSERT stops the test here if a box is missing, since the lines
    // below describe the last one.
    ASSERT_EQ(dialogs.boxes.size(), 2u);
    EXPECT_EQ(dialogs.boxes.back().kind, Box::kError);
    EXPECT_EQ(dialogs.boxes.back().title, QStringLiteral("Zeltrin"));
    EXPECT_TRUE(dialogs.boxes.back().text.startsWith(QStringLiteral("Volbu se nepodařilo uložit")))
        << dialogs.boxes.back().text.toStdString();
    // No digit in the text means that no error number reaches the player.
    EXPECT_FALSE(dialogs.boxes.back().text.contains(QRegularExpression(QStringLiteral("[0-9]"))));

    // Saving fails here too, but the count must stay at two while the new level still takes
    // effect.
    Choose(QStringLiteral("Pokročilý"));
    EXPECT_EQ(dialogs.boxes.size(), 2u) << "told once";
    EXPECT_EQ(okno1->OpponentLevel(), 1);
    EXPECT_EQ(Checked(), QStringLiteral("Pokročilý"));
    // Level 1 searches, so its answer is waited for. Getting it shows that the unsaved choice
    // really plays.
    ClickCell(10, 10);
    ASSERT_TRUE(WaitFor([&] { return Moves().size() == 2; }));
}

TEST_F(OpponentTest, ASearchingLevelAnswersLaterAndPressesWaitForTheAnswer) {
    Start();
    Choose(QStringLiteral("Mistr"));
    // Remembered before the first move. An equal state at the end shows that no random number was
    // drawn during the two answers in between.
    const std::uint32_t random = okno1->Engine().RandomState();
    ClickCell(10, 10);
    EXPECT_EQ(Moves(), (QStringList{"X J10"})) << "the cross at once";
    // This search blocks the interface thread, so even a worker that has already finished cannot
    // deliver its answer yet. The thinking state checked next therefore still holds.
    const BoardCell expected = SearchedMove(3);
    EXPECT_TRUE(okno1->ComputerThinking());
    ClickCell(5, 5);
    EXPECT_EQ(Moves().size(), 1) << "a press while the computer thinks is ignored";

    ASSERT_TRUE(WaitFor([&] { return Moves().size() == 2; }));
    EXPECT_EQ(Moves().back().toStdString(), Line(kCircle, expected));
    EXPECT_FALSE(okno1->ComputerThinking());
    EXPECT_FALSE(BusyPointer()) << "the pointer is normal again";
    // The same cell that was refused before. Its cross is on the list at once, as the third entry,
    // while the answer comes later as the fourth.
    ClickCell(5, 5);
    EXPECT_EQ(Moves().size(), 3) << "the person's turn again";
    ASSERT_TRUE(WaitFor([&] { return Moves().size() == 4; }));
    EXPECT_EQ(okno1->Engine().RandomState(), random) << "the designed computer drew nothing";
}

TEST_F(OpponentTest, NoAnswerLandsOnABoardThatChangedWhileTheComputerThought) {
    const std::filesystem::path game = folder.Path() / "hra.sgf";
    // The letters of a point count from a, so cc becomes C3 and dd becomes D4, the two moves
    // expected after opening.
    test_support::WriteBytes(game, "(;FF[4]GM[4]SZ[19];B[cc];W[dd])");
    HeldOpponent held;
    Start();
    okno1->ReplaceSearchingOpponent(held);
    Choose(QStringLiteral("Zkušený"));
    // Each row is one way to change or leave the board while a question is open, with the move
    // list it must leave. The lists differ: a take back removes the lone cross, while closing the
    // window keeps it.
    const struct {
        const char* name;
        std::function<void()> change;
        QStringList movesAfter;
    } cases[] = {
        {"Nová Hra", [&] { Click(okno1->NovaHra); }, {}},
        {"take back", [&] { Key(Qt::Key_Z); }, {}},
        {"opening a game",
         [&] {
             // The answer is queued before the key is pressed, because the file dialog takes it
             // while the key is being handled.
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
    // Every case begins with a new game, so none depends on the board of the one before. Closing
    // the window has to stay last, as the cases need an open window.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        okno1->NovaHraClick();
        ClickCell(10, 10);
        ASSERT_TRUE(okno1->ComputerThinking());
        // The busy pointer is waited for, since otherwise its absence after the change would prove
        // nothing.
        ASSERT_TRUE(WaitFor([&] { return BusyPointer(); }));

        c.change();
        EXPECT_FALSE(okno1->ComputerThinking());
        EXPECT_FALSE(held.thinking) << "the search was stopped";
        EXPECT_FALSE(BusyPointer());
        // Calls the callback although its question was stopped. The window itself has to recognise
        // that the answer is outdated, and K11 must stay empty.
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
    // The cross at J10 still lacks its answer, so the change itself makes the designed computer
    // move, within the trigger.
    Choose(QStringLiteral("Základní"));
    EXPECT_EQ(Moves(), (QStringList{"X J10", "0 I11"})) << "the designed computer answers at once";
    // The one question so far went to the old opponent. Its answer must not add a third move.
    held.AnswerLate({11, 11});
    EXPECT_EQ(Moves().size(), 2);

    Choose(QStringLiteral("Mistr"));
    // This press asks question 1, and the change of level below asks question 2 about the same
    // board. With question 0 from the first game that makes three.
    ClickCell(5, 5);
    Choose(QStringLiteral("Pokročilý"));
    EXPECT_EQ(held.questions.size(), 3u) << "asked again for the new level";
    // Question 1 concerned the very position now on the board, so comparing boards could not
    // reject this answer. It has to be dropped because its question was replaced.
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
    // Found before the hint is asked for, on the board with two moves, where the person is to
    // move.
    const BoardCell cell = SearchedMove(1);
    Key(Qt::Key_H);
    ASSERT_TRUE(WaitFor([&] { return okno1->Hint().Running(); }));
    const int s = okno1->GetSettings().CellSize;
    // Column c begins at pixel (c - 1) * s, and 2 more pixels reach inside the cell near its top
    // left corner. With s = 20, column 3 would be looked at in x = 42. The wait is needed because
    // the mark flashes and is not shown at every moment.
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
    // The one question is the move after J10. Pressing the hint key while it is open must not add
    // a second.
    EXPECT_EQ(held.questions.size(), 1u) << "no hint while the computer thinks";
    held.AnswerLate({11, 11});
    Key(Qt::Key_H);
    ASSERT_EQ(held.questions.size(), 2u);
    // The hint is asked for the board with both moves on it, the cross and the circle just
    // answered.
    EXPECT_EQ(held.questions.back().moves.size(), 2u);
    ClickCell(5, 5);  // the board changes before the hint comes
    // Index 1 is the hint. The press just before asked question 2 for the computer's move, so the
    // default index would answer the wrong one.
    held.AnswerLate({12, 12}, 1);
    EXPECT_FALSE(okno1->Hint().Running()) << "a hint for another board is dropped";
    EXPECT_EQ(Moves().size(), 3);
}

TEST_F(OpponentTest, TheComputerAloneWithASearchingLevelPlaysMoveByMoveToTheEnd) {
    Start();
    // Settings are changed directly and take effect with the new game below, so both have to be
    // set before Nová Hra is clicked. The replay uses the same size of 15.
    okno1->GetSettings().GameMode = GameKind::kComputerAlone;
    okno1->GetSettings().BoardSize = 15;
    Choose(QStringLiteral("Pokročilý"));
    Click(okno1->NovaHra);
    EXPECT_TRUE(Moves().isEmpty()) << "the moves come one after another";
    // A whole game is a long row of searches, so it gets a longer limit than a single move.
    ASSERT_TRUE(WaitFor([&] { return okno1->Engine().GameOver(); }, 120000));

    // The same game as the level plays against itself.
    SilentListener silent;
    // A second engine without a window plays the expected game step by step on this thread, each
    // move chosen for the side to move.
    GameEngine replay(silent);
    replay.ResetTables(15);
    Searcher searcher;
    QStringList expected;
    while (!replay.GameOver()) {
        const BoardCell cell = searcher.Choose(PositionOf(replay), 1);
        expected << QString::fromStdString(Line(replay.SideToMove(), cell));
        // A refused move would leave the board as it is and the loop would not end, so the test
        // stops here instead.
        ASSERT_TRUE(replay.Tahni(cell.column, cell.row));
    }
    // The window's list has the result as its last entry, so the moves are compared without it and
    // the length is one greater.
    EXPECT_EQ(Moves().mid(0, expected.size()), expected);
    EXPECT_EQ(Moves().size(), expected.size() + 1) << "and the result";

    // Nová Hra stops a game under way and plays a new one; closing the window stops it too.
    Click(okno1->NovaHra);
    // At least three, not exactly three: further moves may arrive between two checks of the
    // condition.
    ASSERT_TRUE(WaitFor([&] { return Moves().size() >= 3; }));
    Click(okno1->NovaHra);
    EXPECT_TRUE(Moves().isEmpty());
    ASSERT_TRUE(WaitFor([&] { return Moves().size() >= 3; }));
    okno1->close();
    EXPECT_FALSE(okno1->ComputerThinking());
    const QStringList stopped = Moves();
    // Lets the event loop run for a while, so an answer still on its way would have the chance to
    // land and show up in the list.
    QTest::qWait(100);
    EXPECT_EQ(Moves(), stopped);
}

// --- who starts ------------------------------------------------------------------------------

// "Začíná počítač": the computer opens with its cross at every level, where that level puts it,
// and the person answers with the circles; take back, the hint and the next games go by the
// sides. Off again, the person has the crosses.
TEST_F(OpponentTest, TheComputerStartingPlaysItsFirstCrossWhereTheLevelPutsIt) {
    Start();
    // Taken from the empty board before the trigger. Once the computer has opened, the position
    // would be another one.
    const BoardCell designed = okno1->Engine().Hint(okno1->GetSettings().Aggressiveness);
    ASSERT_FALSE(Item(QStringLiteral("Začíná počítač"))->isChecked());
    Item(QStringLiteral("Začíná počítač"))->trigger();
    EXPECT_TRUE(ParsePreferences(test_support::ReadBytes(PreferencesFile())).computerStarts);
    ASSERT_EQ(Moves().size(), 1) << "the empty board begins anew with the computer's cross";
    EXPECT_EQ(Moves().front().toStdString(), Line(kCross, designed));

    // Begins at 1 because level 0, the designed computer, has just been checked above.
    for (int level = 1; level <= kComputerLevelRange.max; ++level) {
        SCOPED_TRACE(level);
        Choose(QString::fromUtf8(kLevelNames[static_cast<std::size_t>(level)].data()));
        okno1->NovaHraClick();
        // The new game has already asked its question, but the answer can land only when events
        // are processed. The board is therefore still empty and this search gets the same
        // position.
        const BoardCell expected = SearchedMove(level);
        ASSERT_TRUE(WaitFor([&] { return Moves().size() == 1; }));
        EXPECT_EQ(Moves().front().toStdString(), Line(kCross, expected));
    }

    // The person's circle gets the level's answer; a take back goes back to the opening cross.
    ClickCell(1, 1);
    // Entry 0 is the computer's opening cross, so the person's circle is entry 1 and the
    // computer's reply entry 2.
    EXPECT_EQ(Moves().at(1), QStringLiteral("0 A1"));
    ASSERT_TRUE(WaitFor([&] { return Moves().size() == 3; }));
    EXPECT_TRUE(Moves().at(2).startsWith(QStringLiteral("X ")));
    // Takes back the person's circle and the reply together, three entries down to one. Stopping
    // after the reply alone would leave the computer to move.
    Key(Qt::Key_Z);
    EXPECT_EQ(Moves().size(), 1);
    Key(Qt::Key_Z);
    EXPECT_EQ(Moves().size(), 1) << "the opening move stays";
    Key(Qt::Key_H);
    ASSERT_TRUE(WaitFor([&] { return okno1->Hint().Running(); }));

    // Off, a game the person played in keeps its sides; the next is the person's to open.
    Choose(QStringLiteral("Základní"));
    ClickCell(1, 1);
    ASSERT_EQ(Moves().size(), 3);
    // The person has a circle on the board, so switching off must not touch this game. The change
    // shows with the next one.
    Item(QStringLiteral("Začíná počítač"))->trigger();
    EXPECT_EQ(Moves().size(), 3);
    okno1->NovaHraClick();
    EXPECT_TRUE(Moves().isEmpty());
    ClickCell(10, 10);
    // The person's cross and the designed computer's circle: the sides are exchanged again.
    EXPECT_EQ(Moves().size(), 2);
    // A game the person has nothing of on the board begins anew at once.
    Key(Qt::Key_Z);
    ASSERT_TRUE(Moves().isEmpty());
    Item(QStringLiteral("Začíná počítač"))->trigger();
    EXPECT_EQ(Moves().size(), 1);
}

TEST_F(OpponentTest, WhoStartsIsOfferedForTheGameAgainstTheComputerAndKeptForTheNextRun) {
    Start();
    OpenSettings();
    // After this choice the computer takes no part, so who starts has no meaning and the item must
    // be disabled.
    Click(okno2->Dvai);
    Click(okno2->OK);
    EXPECT_FALSE(Item(QStringLiteral("Začíná počítač"))->isEnabled());
    OpenSettings();
    Click(okno2->Sami);
    Click(okno2->OK);
    ASSERT_TRUE(Item(QStringLiteral("Začíná počítač"))->isEnabled());
    Item(QStringLiteral("Začíná počítač"))->trigger();
    ASSERT_EQ(Moves().size(), 1);
    const QStringList opened = Moves();

    Restart();
    EXPECT_TRUE(Item(QStringLiteral("Začíná počítač"))->isChecked());
    EXPECT_EQ(Moves(), opened) << "the same opening from the same start";
}

// --- the record --------------------------------------------------------------------------------

class RecordTest : public OpponentTest {
  protected:
    // A game against the held opponent: the person's cells and the computer's answers in turn,
    // the computer's opening first when it starts.
    void Play(HeldOpponent& held, const std::vector<std::string_view>& person,
              const std::vector<std::string_view>& computer) {
        // Next unused entry of the computer's list, shared by the opening and the replies.
        std::size_t answer = 0;
        // True for a new game in which the computer has the crosses: its question is already open
        // and must be answered before the person can click. With J10, J12 and A1 the order is J10,
        // A1, J12.
        if (okno1->Engine().SideToMove() == kCross &&
            Item(QStringLiteral("Začíná počítač"))->isChecked()) {
            held.AnswerLate(CellNamed(computer.at(answer++)));
        }
        for (const std::string_view cell : person) {
            const BoardCell c = CellNamed(cell);
            ClickCell(c.column, c.row);
            // A click that ends the game asks nothing, so there is nothing to answer. This is why
            // the computer's list may be shorter than the person's.
            if (!okno1->Engine().GameOver() && answer < computer.size()) {
                held.AnswerLate(CellNamed(computer.at(answer++)));
            }
        }
    }
    // Reads the score from the file, not from the window. The index is the level, so "Zkušený" is
    // 2.
    Score Kept(int level) const {
        return ParsePreferences(test_support::ReadBytes(PreferencesFile()))
            .levelScores[static_cast<std::size_t>(level)];
    }
    // One capital letter for the column and a decimal row, both counted from 1: "J10" gives 'J' -
    // 'A' + 1 = 10 and row 10.
    static BoardCell CellNamed(std::string_view name) {
        return {name[0] - 'A' + 1, std::stoi(std::string(name.substr(1)))};
    }
    // Older boxes are cleared first, so the last box is the record's own. Boxes a test still wants
    // to look at have to be checked before this call.
    QString RecordBox() {
        dialogs.boxes.clear();
        Item(QStringLiteral("Statistika…"))->trigger();
        return dialogs.boxes.empty() ? QString() : dialogs.boxes.back().text;
    }
};

TEST_F(RecordTest, EachDecidedGameCountsOnceForTheOpponentThatPlayedIt) {
    HeldOpponent held;
    Start();
    okno1->ReplaceSearchingOpponent(held);
    Choose(QStringLiteral("Zkušený"));
    // The fifth cross completes A1 to E1 and ends the game, so four answers are enough.
    Play(held, {"A1", "B1", "C1", "D1", "E1"}, {"A2", "B2", "C2", "D2"});
    ASSERT_EQ(Moves().back(), QStringLiteral("X vyhrál!"));
    // Wins, losses and draws, in this order and seen from the person's side.
    EXPECT_EQ(Kept(2), (Score{1, 0, 0}));

    // Taken back and won again, played again to its end, left for a new game: still one.
    Key(Qt::Key_Z);
    // E1, the winning cell again. The game ends a second time and must not be counted a second
    // time.
    ClickCell(5, 1);
    Key(Qt::Key_Home);
    Key(Qt::Key_End);
    okno1->NovaHraClick();
    EXPECT_EQ(Kept(2), (Score{1, 0, 0}));
    // A game brought back after a new game does not count again either.
    Key(Qt::Key_Z);
    ASSERT_EQ(Moves().back(), QStringLiteral("X vyhrál!"));
    EXPECT_EQ(Kept(2), (Score{1, 0, 0}));

    okno1->NovaHraClick();
    // The crosses stand on every other row and form no five, while the circles complete A2 to E2
    // with the fifth answer.
    Play(held, {"J10", "J12", "J14", "J16", "J18"}, {"A2", "B2", "C2", "D2", "E2"});
    ASSERT_EQ(Moves().back(), QStringLiteral("0 vyhrál!"));
    okno1->GetSettings().BoardSize = 5;
    okno1->NovaHraClick();
    // A draw after 13 moves, with 12 cells still empty. The last cross at A1 puts both marks into
    // row 1, column A and the diagonal through B2. After it each of the 12 possible fives on this
    // board, 5 rows, 5 columns and 2 diagonals, holds both marks.
    Play(held, {"B3", "C5", "D2", "E4", "E5", "C3", "A1"}, {"A2", "B4", "C1", "D5", "E3", "B2"});
    ASSERT_EQ(Moves().back(), QStringLiteral("remíza"));
    EXPECT_EQ(Kept(2), (Score{1, 1, 1}));

    // The computer on the crosses: the person's five of circles is the person's win.
    okno1->GetSettings().BoardSize = 19;
    Item(QStringLiteral("Začíná počítač"))->trigger();
    okno1->NovaHraClick();
    // The computer opens with J10 here, so each click gets the next entry: A1 is answered by J12,
    // D1 by J18, and E1 wins.
    Play(held, {"A1", "B1", "C1", "D1", "E1"}, {"J10", "J12", "J14", "J16", "J18"});
    ASSERT_EQ(Moves().back(), QStringLiteral("0 vyhrál!"));
    // The win is added to the person's column although circles won. The count follows the player,
    // not the mark.
    EXPECT_EQ(Kept(2), (Score{2, 1, 1}));
    EXPECT_EQ(Kept(0), Score{}) << "another level's record";

    Restart();
    // Read after a restart, so the numbers in the box come from the file.
    const QString box = RecordBox();
    EXPECT_EQ(dialogs.boxes.back().title, QStringLiteral("Statistika"));
    EXPECT_TRUE(box.contains(QStringLiteral("Zkušený: výhry 2, prohry 1, remízy 1")))
        << box.toStdString();
    EXPECT_TRUE(box.contains(QStringLiteral("Základní: výhry 0, prohry 0, remízy 0")));
    Item(QStringLiteral("Vymazat statistiku"))->trigger();
    EXPECT_EQ(dialogs.boxes.back().text, QStringLiteral("Statistika je vymazána."));
    // The file itself must be emptied of the score, not just the box.
    EXPECT_EQ(Kept(2), Score{});
    EXPECT_TRUE(RecordBox().contains(QStringLiteral("Zkušený: výhry 0, prohry 0, remízy 0")));
}

// The record is kept without the player's asking: a file that cannot be written interrupts no
// game, and the record's box says it holds for the run alone.
TEST_F(RecordTest, ARecordThatCannotBeWrittenIsToldOnlyInItsBox) {
    test_support::WriteBytes(driveRoot, "a file where the configuration folder should be");
    HeldOpponent held;
    Start();
    okno1->ReplaceSearchingOpponent(held);
    dialogs.boxes.clear();
    Choose(QStringLiteral("Zkušený"));
    // Drops the box about the choice that could not be saved. What appears from here on comes from
    // the game.
    dialogs.boxes.clear();
    okno1->NovaHraClick();
    Play(held, {"A1", "B1", "C1", "D1", "E1"}, {"A2", "B2", "C2", "D2"});
    ASSERT_EQ(Moves().back(), QStringLiteral("X vyhrál!"));
    EXPECT_TRUE(dialogs.boxes.empty()) << "no box in the game";
    const QString box = RecordBox();
    EXPECT_TRUE(box.contains(QStringLiteral("Zkušený: výhry 1, prohry 0, remízy 0")))
        << box.toStdString();
    EXPECT_TRUE(box.contains(QStringLiteral("nepodařilo uložit"))) << box.toStdString();
}

TEST_F(RecordTest, GamesWithoutTheComputerAndOpenedGamesDoNotCount) {
    const std::filesystem::path won = folder.Path() / "vyhra.sgf";
    test_support::WriteBytes(won,
                             "(;FF[4]GM[4]SZ[19];B[aa];W[ab];B[ba];W[bb];B[ca];W[cb];B[da];"
                             "W[db];B[ea])");
    Start();
    WinWithCrossesInRowOne();
    // Set to the game against the computer, so the game mode is not what keeps the opened game
    // from counting.
    okno1->GetSettings().GameMode = GameKind::kAgainstComputer;
    dialogs.fileAnswers.push_back(won);
    Key(Qt::Key_O);
    ASSERT_EQ(Moves().back(), QStringLiteral("X vyhrál!"));
    // Takes the winning move back and plays it again, so the opened game reaches its win a second
    // time inside the program.
    Key(Qt::Key_Z);
    Key(Qt::Key_Y);
    // No opponent was chosen from the menu in this test, so a counted game is what could have
    // created the file.
    EXPECT_FALSE(std::filesystem::exists(PreferencesFile())) << "nothing counted, nothing written";
}

TEST_F(RecordTest, AnotherProgramsGamesCountUnderItsName) {
    Start();
    dialogs.fileAnswers.push_back(ZELTRIN_TEST_BRAIN_LOG);
    Choose(QStringLiteral("Jiný program…"));
    okno1->GetSettings().BoardSize = 9;
    okno1->NovaHraClick();
    // The test brain plays the first free cells: A1, B1, ... along the top row.
    for (int row = 9; row >= 5; --row) {
        ClickCell(9, row);
        ASSERT_TRUE(
            WaitFor([&] { return okno1->Engine().GameOver() || !okno1->ComputerThinking(); }));
    }
    ASSERT_EQ(Moves().back(), QStringLiteral("X vyhrál!"));
    const Preferences kept = ParsePreferences(test_support::ReadBytes(PreferencesFile()));
    ASSERT_EQ(kept.programScores.size(), 1u);
    // The record is kept under the whole name with its version, unlike the window's title, which
    // uses the short name.
    EXPECT_EQ(kept.programScores[0].first, "Log test 1.0");
    EXPECT_EQ(kept.programScores[0].second, (Score{1, 0, 0}));
    EXPECT_TRUE(RecordBox().contains(QStringLiteral("Program „Log test 1.0“: výhry 1")));
    // The second window was built on a reference to the first, so it goes first. Destroying the
    // main window here ends the brain within the test.
    okno2.reset();
    okno1.reset();
}

// --- the searching opponent on its own --------------------------------------------------------

TEST(SearchingOpponent, AnswersTheLastQuestionOnTheInterfaceThread) {
    // The same board size but a shorter game than the second position, so the two questions
    // differ.
    const Position replaced{15, {{8, 8}}, {}};
    const Position position{15, {{8, 8}, {9, 9}, {8, 9}}, {}};
    SearchingOpponent opponent(2);
    int replacedAnswers = 0;
    std::vector<BoardCell> answers;
    std::thread::id answeredOn;
    opponent.Ask(replaced, [&](BoardCell) { ++replacedAnswers; });
    // Asking again replaces the open question. The callbacks write to plain variables because they
    // run on this thread, which is checked below.
    opponent.Ask(position, [&](BoardCell cell) {
        answers.push_back(cell);
        answeredOn = std::this_thread::get_id();
    });
    EXPECT_TRUE(opponent.Thinking());
    EXPECT_TRUE(answers.empty()) << "never within Ask";
    ASSERT_TRUE(WaitFor([&] { return !opponent.Thinking(); }));
    // Compared with a direct search of the same position at the same level, so exactly one answer
    // with that cell is expected.
    EXPECT_EQ(answers, (std::vector<BoardCell>{Searcher().Choose(position, 2)}));
    EXPECT_EQ(answeredOn, std::this_thread::get_id());
    EXPECT_EQ(replacedAnswers, 0);

    // The new level applies to the question asked after it, on the same opponent object.
    opponent.SetLevel(1);
    opponent.Ask(position, [&](BoardCell cell) { answers.push_back(cell); });
    ASSERT_TRUE(WaitFor([&] { return !opponent.Thinking(); }));
    EXPECT_EQ(answers.back(), Searcher().Choose(position, 1)) << "one worker";
}

TEST(SearchingOpponent, AStoppedQuestionIsNeverAnsweredAndTheWorkerEndsAtOnce) {
    // A search that ends only when it is stopped (or after a minute, should the stop fail).
    std::atomic<int> searches{0};
    // Atomic, like the counter above, because the worker thread changes it while the test reads
    // it.
    std::atomic<int> stopped{0};
    // Takes the place of the real search. It returns a cell even after a stop, so the opponent has
    // to drop that result itself.
    const auto endless = [&](const Position&, int, const std::atomic<bool>* stop) {
        ++searches;
        const auto until = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        while (!*stop && std::chrono::steady_clock::now() < until) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Counts just the searches ended by the flag. One that ran into the time limit would leave
        // the count short.
        stopped += *stop ? 1 : 0;
        return BoardCell{1, 1};
    };
    auto opponent = std::make_unique<SearchingOpponent>(3, endless);
    int answers = 0;
    opponent->Ask({}, [&](BoardCell) { ++answers; });
    // The search must really have begun before it is stopped. Otherwise the stop could catch a
    // question that the worker had not taken up.
    ASSERT_TRUE(WaitFor([&] { return searches == 1; }));
    opponent->Stop();
    EXPECT_FALSE(opponent->Thinking());
    opponent->Ask({}, [&](BoardCell) { ++answers; });
    // The second search can begin only once the worker has come out of the first one.
    ASSERT_TRUE(WaitFor([&] { return searches == 2; }));

    // Destroyed with the second search still running: the destructor has to raise the stop flag
    // and wait for the thread.
    opponent.reset();  // waits for the worker
    EXPECT_EQ(stopped.load(), 2) << "both searches ended by the stop flag";
    // Delivers whatever may still be queued for this thread, so a wrongly posted answer would be
    // counted.
    QCoreApplication::processEvents();
    EXPECT_EQ(answers, 0);
}

// Another program's brain, "Jiný program…": chosen in a file dialog or with --brain, remembered
// in the preferences file, named in the window's title as it names itself.
class BrainChoiceTest : public OpponentTest {
  protected:
    // Runs after each test of this fixture. The windows are destroyed first, and the check follows
    // with no wait, so the main window's destruction has to leave no child process behind.
    ~BrainChoiceTest() override {
        okno2.reset();
        okno1.reset();
        EXPECT_EQ(test_support::ChildProcesses(), std::vector<std::string>())
            << "every brain ended with the program";
    }
    // Queues the path first, because the file dialog opens and takes its answer within the menu
    // item's trigger.
    void ChooseBrain(const std::filesystem::path& program) {
        dialogs.fileAnswers.push_back(program);
        Choose(QStringLiteral("Jiný program…"));
    }
    Preferences Saved() const {
        return ParsePreferences(test_support::ReadBytes(PreferencesFile()));
    }
    // The name comes from the other process some time after it starts, so the title is waited for.
    bool TitleIs(const QString& title) const {
        return WaitFor([&] { return okno1->windowTitle() == title; }, 10000);
    }
    // Polled, because a process replaced by another opponent may need a moment to end.
    static bool NoBrainLeft() {
        return WaitFor([] { return test_support::ChildProcesses().empty(); }, 10000);
    }
};

// pbrain-zeltrin names itself "Zeltrin 1.0.0": the title gives its short name.
const QString kPbrainTitle = QStringLiteral("Zeltrin – Zeltrin");

TEST_F(BrainChoiceTest, ABrainChosenInTheFileDialogPlaysIsNamedAndRemembered) {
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

    // A cancelled dialog keeps the brain; a built-in opponent replaces it and ends it.
    dialogs.fileAnswers.push_back(std::nullopt);
    // The empty answer queued above stands for a cancelled dialog.
    Choose(QStringLiteral("Jiný program…"));
    EXPECT_EQ(Checked(), QStringLiteral("Jiný program…"));
    ASSERT_NE(okno1->PlayingBrain(), nullptr);
    Choose(QStringLiteral("Základní"));
    EXPECT_EQ(okno1->windowTitle(), QStringLiteral("Zeltrin"));
    EXPECT_FALSE(Saved().useBrain);
    EXPECT_TRUE(NoBrainLeft());
    dialogs.fileAnswers.push_back(std::nullopt);
    Choose(QStringLiteral("Jiný program…"));
    // A cancelled dialog must put the mark back to the opponent that plays, although the item just
    // triggered is a checkable one.
    EXPECT_EQ(Checked(), QStringLiteral("Základní"));
    EXPECT_EQ(dialogs.boxes.size(), 1u) << "the greeting of the second run alone";
}

TEST_F(BrainChoiceTest, BrainOnTheCommandLineIsChosenBeforeTheWindowShows) {
    // Built by hand instead of with Start, because the brain has to be named between the making of
    // the window and its showing.
    okno1 = std::make_unique<TOkno1>(application, platform::DriveMapping(driveRoot, current));
    okno2 = std::make_unique<TOkno2>(*okno1);
    // Given as a relative path on purpose: the saved path has to be the whole one, so that it
    // still works from another folder.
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
    // The brain's folder goes in front of the old PATH, so the name is found there first. The old
    // value is put back straight after UseBrain, which has to resolve the name during the call.
    qputenv("PATH", QByteArray::fromStdString(
                        std::filesystem::path(PBRAIN_ZELTRIN_PATH).parent_path().string()) +
                        ":" + path);
    Start();
    okno1->UseBrain("pbrain-zeltrin");
    qputenv("PATH", path);
    EXPECT_EQ(Saved().brainPath, PBRAIN_ZELTRIN_PATH);
    EXPECT_TRUE(TitleIs(kPbrainTitle));
}

TEST_F(BrainChoiceTest, AFailingBrainIsToldAndTheDesignedComputerPlaysItsMove) {
    Start();
    ChooseBrain(ZELTRIN_TEST_BRAIN_STONE);
    ClickCell(10, 10);
    // The greeting and the failure.
    ASSERT_TRUE(WaitFor([&] { return dialogs.boxes.size() == 2; }));
    EXPECT_EQ(dialogs.boxes.back(),
              (Box{Box::kError, QStringLiteral("Soupeř"),
                   QStringLiteral("Program „Stone test 1.0“ zahrál na obsazené pole J10. Dál "
                                  "hraje Základní počítač.")}));
    EXPECT_EQ(Moves(), (QStringList{"X J10", "0 I11"})) << "the designed computer's answer";
    EXPECT_EQ(Checked(), QStringLiteral("Základní"));
    EXPECT_EQ(okno1->windowTitle(), QStringLiteral("Zeltrin"));
    EXPECT_EQ(okno1->PlayingBrain(), nullptr);
    // The mark falls back to "Základní" for this run while the file still names the brain, so a
    // restart would try it again.
    EXPECT_TRUE(Saved().useBrain) << "the choice stays for the next run";
    EXPECT_TRUE(NoBrainLeft());
    ClickCell(5, 5);
    EXPECT_EQ(Moves().size(), 4) << "the designed computer answers at once";

    // Chosen again, it plays again, until it fails again; a brain that crashes likewise.
    ChooseBrain(ZELTRIN_TEST_BRAIN_CRASH);
    okno1->NovaHraClick();
    // Each round adds two moves whether the brain or the designed computer in its place answers,
    // so the count is 2 * column even in the round where the brain crashes.
    for (int column = 1; column <= 3; ++column) {
        ClickCell(column, 10);
        ASSERT_TRUE(WaitFor([&] { return Moves().size() == 2 * column; }));
    }
    // The greeting, the occupied cell and the crash. The crash is told once, although the game
    // goes on after it.
    EXPECT_EQ(dialogs.boxes.size(), 3u);
    EXPECT_TRUE(dialogs.boxes.back().text.contains(QStringLiteral("„Crash test 1.0“ havaroval")))
        << dialogs.boxes.back().text.toStdString();
    EXPECT_EQ(Checked(), QStringLiteral("Základní"));
}

TEST_F(BrainChoiceTest, ABrainChosenInAnEarlierRunThatRefusesTheBoardIsToldAtTheStart) {
    std::filesystem::create_directories(driveRoot);
    Preferences chosen;
    // Writes the file as an earlier run would have left it, so the brain is started without any
    // choice in the menu.
    chosen.useBrain = true;
    chosen.brainPath = ZELTRIN_TEST_BRAIN_SIZE15;
    test_support::WriteBytes(PreferencesFile(), FormatPreferences(chosen));
    Start();
    // No move has been made yet: the refusal of the board size is reported by itself once the
    // window is up.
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

TEST_F(BrainChoiceTest, TheHintComesFromTheBuiltInOpponentNeverFromTheBrain) {
    const std::filesystem::path log = folder.Path() / "commands";
    // Set before the brain is chosen, because a child process gets its environment when it starts.
    qputenv("ZELTRIN_TEST_BRAIN_LOG", QByteArray::fromStdString(log.string()));
    Start();
    ChooseBrain(ZELTRIN_TEST_BRAIN_LOG);
    ClickCell(10, 10);
    ASSERT_TRUE(WaitFor([&] { return Moves().size() == 2; }));
    // The log as it is before the hint. Any further command would make it longer.
    const std::string told = test_support::ReadBytes(log);
    Key(Qt::Key_H);
    EXPECT_TRUE(okno1->Hint().Running()) << "the designed computer's hint, at once";
    // Leaves time for a command to reach the log, since the brain runs in a process of its own.
    QTest::qWait(50);
    EXPECT_EQ(test_support::ReadBytes(log), told) << "nothing more asked of the brain";
    qunsetenv("ZELTRIN_TEST_BRAIN_LOG");
}

// "Čas na tah" applies to another program alone; the program is told the time chosen, and the
// choice is kept.
TEST_F(BrainChoiceTest, TheTurnTimeIsOfferedForAnotherProgramAndToldToIt) {
    const std::filesystem::path log = folder.Path() / "commands";
    qputenv("ZELTRIN_TEST_BRAIN_LOG", QByteArray::fromStdString(log.string()));
    Start();
    EXPECT_FALSE(Item(QStringLiteral("Čas na tah"))->isEnabled()) << "the built-in levels";
    QStringList offered;
    for (const QAction* time : Item(QStringLiteral("Čas na tah"))->menu()->actions()) {
        // The star marks the checked time, so one comparison covers both the offered times and the
        // default.
        offered << time->text() + (time->isChecked() ? QStringLiteral("*") : QString());
    }
    EXPECT_EQ(offered, (QStringList{"1 s", "2 s*", "5 s", "10 s", "30 s"}));

    ChooseBrain(ZELTRIN_TEST_BRAIN_LOG);
    EXPECT_TRUE(Item(QStringLiteral("Čas na tah"))->isEnabled());
    ClickCell(10, 10);
    ASSERT_TRUE(WaitFor([&] { return Moves().size() == 2; }));
    // The menu speaks of seconds and the program is told milliseconds: "2 s" becomes 2000.
    EXPECT_NE(test_support::ReadBytes(log).find("INFO timeout_turn 2000"), std::string::npos);
    Item(QStringLiteral("5 s"))->trigger();
    EXPECT_EQ(Saved().brainTurnMs, 5000);
    // The next move makes the program work with the new time, after which the log must hold the
    // second value.
    ClickCell(11, 10);
    ASSERT_TRUE(WaitFor([&] { return Moves().size() == 4; }));
    EXPECT_NE(test_support::ReadBytes(log).find("INFO timeout_turn 5000"), std::string::npos)
        << "the program started anew with its new time";

    Restart();
    EXPECT_TRUE(Item(QStringLiteral("5 s"))->isChecked());
    qunsetenv("ZELTRIN_TEST_BRAIN_LOG");
}

TEST_F(BrainChoiceTest, TheTitleGivesTheProgramsShortNameAndTheHelpItsWholeName) {
    Start();
    ChooseBrain(ZELTRIN_TEST_BRAIN_LOG);
    EXPECT_TRUE(TitleIs(QStringLiteral("Zeltrin – Log"))) << okno1->windowTitle().toStdString();
    dialogs.boxes.clear();
    // F1 goes without Control, unlike the other keys here.
    Key(Qt::Key_F1, Qt::NoModifier);
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    // Just the end of the text is compared, as the help itself comes before the sentence about the
    // program.
    EXPECT_TRUE(dialogs.boxes[0].text.endsWith(
        QStringLiteral("Hraje program „Log test 1.0“, soubor " ZELTRIN_TEST_BRAIN_LOG ".")))
        << dialogs.boxes[0].text.toStdString();
}

TEST_F(BrainChoiceTest, AnotherProgramPlaysTheCrossesWhenTheComputerStarts) {
    Start();
    Item(QStringLiteral("Začíná počítač"))->trigger();
    ChooseBrain(PBRAIN_ZELTRIN_PATH);
    // With the designed computer still chosen, the trigger above has already put a cross on the
    // board. A new game lets the brain make the opening itself.
    okno1->NovaHraClick();
    ASSERT_TRUE(WaitFor([&] { return Moves().size() == 1; }));
    EXPECT_TRUE(Moves().front().startsWith(QStringLiteral("X ")));
    ClickCell(1, 1);
    ASSERT_TRUE(WaitFor([&] { return Moves().size() == 3; }));
    EXPECT_EQ(Moves().at(1), QStringLiteral("0 A1"));
    EXPECT_EQ(dialogs.boxes.size(), 1u) << "no failure";
}

// A failure while a box is open waits for it to close: two boxes never stand one over the
// other (as with `Vazuzive --brain nope nope.sgf`, whose file is told first).
TEST_F(BrainChoiceTest, AFailureWaitsUntilTheOpenBoxIsClosed) {
    Start();
    QDialog box(okno1.get());
    // Shown with show() and not exec(), so the test keeps control while the box counts as the
    // active modal window.
    box.setModal(true);
    box.show();
    ASSERT_EQ(QApplication::activeModalWidget(), &box);
    okno1->UseBrain(folder.Path() / "nope");
    // Long enough for the failed start to be noticed, so that the unchanged count means the report
    // is being held back.
    QTest::qWait(400);
    EXPECT_EQ(dialogs.boxes.size(), 1u) << "the greeting alone while the box is open";
    box.close();
    ASSERT_TRUE(WaitFor([&] { return dialogs.boxes.size() == 2; }, 5000));
    EXPECT_EQ(dialogs.boxes.back().title, QStringLiteral("Soupeř"));
}

TEST_F(BrainChoiceTest, TheComputerAloneIsTheBrainOnBothSides) {
    Start();
    okno1->GetSettings().GameMode = GameKind::kComputerAlone;
    okno1->GetSettings().BoardSize = 15;
    ChooseBrain(PBRAIN_ZELTRIN_PATH);
    Click(okno1->NovaHra);
    ASSERT_TRUE(WaitFor([&] { return okno1->Engine().GameOver(); }, 60000));
    // The shortest win takes five crosses and four circles, nine moves, and the result adds the
    // tenth entry.
    EXPECT_GE(Moves().size(), 10);
    EXPECT_TRUE(dialogs.boxes.size() == 1u) << "no failure";
}

}  // namespace
}  // namespace zeltrin
