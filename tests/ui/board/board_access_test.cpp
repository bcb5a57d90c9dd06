// The main window as screen readers know it, through Qt's accessibility interfaces: the board as
// a table of named cells, the keyboard cursor's cell focused, what happens said through the
// window's voice, and the Czech names of the windows' controls.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <vector>

#include "test_support/accessibility_on.h"
#include "test_support/late_opponent.h"
#include "test_support/program_fixture.h"
#include "ui/opponents/opponent.h"

namespace zeltrin {
namespace {

using test_support::LateOpponent;

// What screen readers would have heard: each event with the role and name of the object it is
// about, read as it happened.
struct Heard {
    // Tests pick events by this kind: Focus for the cursor, NameChanged for cells that get a
    // stone, ObjectShow for what the window says.
    QAccessible::Event type;
    QObject* object;
    // The cell's index in the board, counted row by row from zero: J10 on a board of 19 is 9 * 19
    // + 9 = 180.
    int child;
    QAccessible::Role role;
    // A copy taken inside the handler. A cell is renamed when a stone lands on it, so asking the
    // interface later could give a name newer than the event.
    QString name;
};

// Events arrive through the static Hear and pile up in heard of the one living fixture. Tests then
// read them by HeardOnBoard, which leaves the list alone, or by Said and SaidOnce, which empty it.
// So a step's focus and name events must be looked at before its speech is.
class BoardAccessTest : public test_support::ProgramTest {
  protected:
    // The order matters: Hear uses listening_ without a check, so it is set before the handler
    // goes in, and accessibility is turned on last, when events already have somewhere to go.
    BoardAccessTest() {
        listening_ = this;
        QAccessible::installUpdateHandler(&Hear);
        active_ = test_support::SetAccessibilityActive(true);
    }
    // Undone in the reverse order, so that the handler is gone before listening_ becomes null.
    // Events raised while the base class is torn down after this no longer reach a half-destroyed
    // fixture.
    ~BoardAccessTest() override {
        test_support::SetAccessibilityActive(false);
        QAccessible::installUpdateHandler(nullptr);
        listening_ = nullptr;
    }

    QAccessibleInterface* Board() const {
        return QAccessible::queryAccessibleInterface(&okno1->Pole);
    }
    // Column and row count from one, column first, like the board's own cells; Qt's table wants
    // the row first and both from zero. CellAt(11, 9), which is K9, asks for cellAt(8, 10).
    QAccessibleInterface* CellAt(int column, int row) const {
        return Board()->tableInterface()->cellAt(row - 1, column - 1);
    }
    // Sent to whichever widget has the focus at that moment, so the same key can mean different
    // things as the focus moves. Some widget must have it.
    void Type(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }
    // The events of a kind about the board or one of its cells.
    std::vector<Heard> HeardOnBoard(QAccessible::Event type) const {
        std::vector<Heard> found;
        for (const Heard& event : heard) {
            // An event about a cell carries the board as its object and the cell as its child, so
            // comparing the object catches both. Nothing is removed from heard, so later calls
            // return the older events too.
            if (event.type == type && event.object == &okno1->Pole) {
                found.push_back(event);
            }
        }
        return found;
    }
    // What the window said since the last call, once the handlers that said it have ended.
    std::vector<QString> Said() {
        // The window speaks from the event loop and not within the key or click itself; without
        // this turn of the loop the list would still lack the news.
        QApplication::processEvents();
        std::vector<QString> said;
        for (const Heard& event : heard) {
            // A piece of news shows up as an object with the Notification role being shown, its
            // name being the sentence to speak.
            if (event.type == QAccessible::ObjectShow && event.role == QAccessible::Notification) {
                said.push_back(event.name);
            }
        }
        // Drops every kind of event, not just the speech, so HeardOnBoard finds nothing from
        // before this call.
        heard.clear();
        return said;
    }
    // The one thing said since the last call.
    QString SaidOnce() {
        const std::vector<QString> said = Said();
        // EXPECT and not ASSERT, since ASSERT cannot be used in a function that returns a value.
        // When nothing was said the caller gets an empty string, and when several things were, the
        // last of them.
        EXPECT_EQ(said.size(), 1u);
        return said.empty() ? QString() : said.back();
    }

    std::vector<Heard> heard;
    // What SetAccessibilityActive(true) returned. Tests that depend on events assert it first, so
    // that a platform without accessibility fails with a clear message and not with empty lists.
    bool active_ = false;

  private:
    // Static because Qt takes a plain function here, with no room for an object; listening_ leads
    // back to the fixture.
    static void Hear(QAccessibleEvent* event) {
        // An event may come without an interface; it is then recorded with NoRole and an empty
        // name instead of being lost.
        QAccessibleInterface* about = event->accessibleInterface();
        listening_->heard.push_back({event->type(), event->object(), event->child(),
                                     about ? about->role() : QAccessible::NoRole,
                                     about ? about->text(QAccessible::Name) : QString()});
    }
    static inline BoardAccessTest* listening_ = nullptr;
};

TEST_F(BoardAccessTest, TheBoardIsATableWithACellForEachCellNamedByWhatStandsOnIt) {
    Start();
    QAccessibleInterface* board = Board();
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->role(), QAccessible::Table);
    EXPECT_EQ(board->text(QAccessible::Name), QStringLiteral("Hrací plocha"));
    ASSERT_NE(board->tableInterface(), nullptr);
    EXPECT_EQ(board->tableInterface()->rowCount(), 19);
    EXPECT_EQ(board->tableInterface()->columnCount(), 19);
    EXPECT_EQ(board->childCount(), 361);
    EXPECT_EQ(board->tableInterface()->columnDescription(9), QStringLiteral("J"));
    EXPECT_EQ(board->tableInterface()->rowDescription(9), QStringLiteral("10"));

    QAccessibleInterface* j10 = CellAt(10, 10);
    ASSERT_NE(j10, nullptr);
    EXPECT_EQ(j10->role(), QAccessible::Cell);
    EXPECT_EQ(j10->parent(), board);
    // Children are numbered along the rows: row index 9 times 19 columns plus column index 9 is
    // 180.
    EXPECT_EQ(board->indexOfChild(j10), 9 * 19 + 9);
    EXPECT_EQ(board->child(9 * 19 + 9), j10) << "the same cell every time";
    EXPECT_EQ(j10->tableCellInterface()->rowIndex(), 9);
    EXPECT_EQ(j10->tableCellInterface()->columnIndex(), 9);
    // Cells are 18 pixels wide here, so nine of them lie before the tenth: 9 * 18 = 162 both
    // across and down, then moved to screen coordinates.
    EXPECT_EQ(j10->rect(), QRect(okno1->Pole.mapToGlobal(QPoint(162, 162)), QSize(18, 18)));
    EXPECT_EQ(board->childAt(j10->rect().center().x(), j10->rect().center().y()), j10);
    EXPECT_EQ(j10->text(QAccessible::Name), QStringLiteral("J10, prázdné"));

    ClickCell(10, 10);
    const BoardCell answer = okno1->Engine().Moves().back();
    // The interface fetched before the click is asked again: its name is worked out from the board
    // as it stands now, not kept from when the cell was first looked up.
    EXPECT_EQ(j10->text(QAccessible::Name), QStringLiteral("J10, křížek"));
    EXPECT_TRUE(CellAt(answer.column, answer.row)
                    ->text(QAccessible::Name)
                    .endsWith(QStringLiteral(", kolečko")));
    // Rests on the computer having answered somewhere other than K9.
    EXPECT_EQ(CellAt(11, 9)->text(QAccessible::Name), QStringLiteral("K9, prázdné"));

    // The new size takes effect with the next new game. The table interface got earlier must then
    // report 7 by 7, which is 49 cells, without being queried again.
    okno1->GetSettings().BoardSize = 7;
    okno1->NovaHraClick();
    EXPECT_EQ(board->tableInterface()->rowCount(), 7);
    EXPECT_EQ(board->childCount(), 49);
    // Index 9 is the tenth row and column, beyond a board of seven, so the table gives null and no
    // stale cell.
    EXPECT_EQ(board->tableInterface()->cellAt(9, 9), nullptr);
    EXPECT_FALSE(j10->isValid()) << "off the smaller board";
}

TEST_F(BoardAccessTest, TheCursorsCellIsTheFocusedOne) {
    ASSERT_TRUE(active_) << "the platform has no accessibility";
    Start();
    EXPECT_EQ(Board()->focusChild(), nullptr);
    // The first arrow only shows the cursor, on the centre of the empty board, so the focus event
    // is about J10 and not its neighbour.
    Type(Qt::Key_Right);
    const std::vector<Heard> shown = HeardOnBoard(QAccessible::Focus);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back().child, 9 * 19 + 9);
    EXPECT_EQ(shown.back().name, QStringLiteral("J10, prázdné"));
    EXPECT_EQ(Board()->focusChild(), CellAt(10, 10));
    EXPECT_TRUE(CellAt(10, 10)->state().focused);

    Type(Qt::Key_Up);
    // The list still holds the event for J10, hence only the last entry is compared.
    const std::vector<Heard> moved = HeardOnBoard(QAccessible::Focus);
    EXPECT_EQ(moved.back().name, QStringLiteral("J9, prázdné"));
    EXPECT_FALSE(CellAt(10, 10)->state().focused);
    EXPECT_TRUE(CellAt(10, 9)->state().focused);

    Type(Qt::Key_Tab);
    EXPECT_EQ(Board()->focusChild(), nullptr) << "the keyboard is on a button";
    EXPECT_FALSE(CellAt(10, 9)->state().focused);
}

TEST_F(BoardAccessTest, MovesAnswersTakeBacksAndResultsAreSaid) {
    ASSERT_TRUE(active_) << "the platform has no accessibility";
    Start();
    Type(Qt::Key_Right);
    // Forgets what the start and the appearing cursor raised, so that the counts below belong to
    // the Space alone.
    heard.clear();
    Type(Qt::Key_Space);
    const BoardCell answer = okno1->Engine().Moves().back();
    // '@' stands just before 'A' in the character table, so adding a column counted from one gives
    // its letter: 10 makes J.
    const QString answerName = QChar('@' + answer.column) + QString::number(answer.row);
    const std::vector<Heard> renamed = HeardOnBoard(QAccessible::NameChanged);
    // One change for the cross and one for the computer's answer; no other cell may be announced
    // as renamed.
    ASSERT_EQ(renamed.size(), 2u);
    EXPECT_EQ(renamed[0].name, QStringLiteral("J10, křížek"));
    EXPECT_TRUE(HeardOnBoard(QAccessible::DescriptionChanged).empty())
        << "a description change reaches a screen reader without its text";
    EXPECT_EQ(SaidOnce(), QStringLiteral("křížek J10, kolečko ") + answerName)
        << "the move and its answer at once";

    // Against the computer one take back undoes the answer and the move before it, and they are
    // said in the order they vanish.
    Type(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(SaidOnce(), QStringLiteral("vrácen tah kolečko ") + answerName +
                              QStringLiteral(", vrácen tah křížek J10"));
    Type(Qt::Key_Left);
    EXPECT_TRUE(Said().empty()) << "the cursor's cell says itself: its focus, not news";
    EXPECT_EQ(CellAt(9, 10)->text(QAccessible::Description), QString());

    // Presses without a pause between them are said at once, the latest only.
    WinWithCrossesInRowOne();
    EXPECT_EQ(SaidOnce(), QStringLiteral("kolečko D2, křížek E1, křížek vyhrál"));
    Type(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(SaidOnce(), QStringLiteral("vrácen tah křížek E1"));
    // E1 is said without D2 in front this time, because the take back came between them.
    ClickCell(5, 1);
    EXPECT_EQ(SaidOnce(), QStringLiteral("křížek E1, křížek vyhrál"));
    Click(okno1->NovaHra);
    EXPECT_EQ(SaidOnce(), QStringLiteral("nová hra"));
    // No turn of the event loop separates this press from the new game, so its sentence is still
    // waiting when the new game replaces it.
    ClickCell(5, 1);
    okno1->NovaHraClick();
    EXPECT_EQ(SaidOnce(), QStringLiteral("nová hra")) << "a new game drops what came before";

    test_support::SetAccessibilityActive(false);
    ClickCell(5, 1);
    EXPECT_TRUE(Said().empty()) << "no screen reader, nothing said";
}

TEST_F(BoardAccessTest, AnAnswerThatComesLaterSaysTheMoveAgainWhileItIsStillBeingSaid) {
    ASSERT_TRUE(active_) << "the platform has no accessibility";
    LateOpponent opponent;
    Start();
    // From here the answer comes only when the test calls AnswerNow, which lets it look at the
    // time between a move and its answer.
    okno1->ReplaceSearchingOpponent(opponent);
    okno1->ChooseOpponent(1);
    // Empties the list of whatever the start and the choice of opponent said.
    Said();
    ClickCell(10, 10);
    EXPECT_EQ(SaidOnce(), QStringLiteral("křížek J10"));
    opponent.AnswerNow({11, 11});
    EXPECT_EQ(SaidOnce(), QStringLiteral("křížek J10, kolečko K11"))
        << "a screen reader cuts the move short for the answer";

    // Two presses are needed to reach L11: the first shows the cursor on K11 and the second moves
    // it one cell right.
    Type(Qt::Key_Right);  // the cursor shows on K11, the last move
    Type(Qt::Key_Right);
    Type(Qt::Key_Space);
    EXPECT_EQ(SaidOnce(), QStringLiteral("křížek L11")) << "the cursor moved: the player went on";
    // The opponent has not answered L11 yet, so only the cross is there to be taken back.
    Type(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(SaidOnce(), QStringLiteral("vrácen tah křížek L11")) << "a take back starts afresh";
    ClickCell(12, 12);
    Said();
    // Waits past the time in which the window counts the move as still being spoken; a shorter
    // wait would bring the move back in front of the answer.
    QTest::qWait(1600);
    opponent.AnswerNow({13, 13});
    EXPECT_EQ(SaidOnce(), QStringLiteral("kolečko M13")) << "long after the move, alone";
}

TEST_F(BoardAccessTest, TheWindowIsAFrameOfItsControlsWithTheMoveListAsText) {
    ASSERT_TRUE(active_) << "the platform has no accessibility";
    Start();
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(okno1.get());
    EXPECT_EQ(window->role(), QAccessible::Window);
    EXPECT_EQ(window->text(QAccessible::Name), QStringLiteral("Zeltrin"));
    QAccessibleInterface* client = QAccessible::queryAccessibleInterface(okno1->Client());
    // They are widgets in the window like the others, yet must not turn up among the children a
    // screen reader walks through; -1 is Qt's answer for no such child.
    for (QWidget* flag : {&okno1->Byl, &okno1->Byl2, &okno1->Byl3}) {
        EXPECT_EQ(client->indexOfChild(QAccessible::queryAccessibleInterface(flag)), -1)
            << "the flags are no controls";
    }
    EXPECT_GE(client->indexOfChild(Board()), 0);

    ClickCell(10, 10);
    QAccessibleTextInterface* moves =
        QAccessible::queryAccessibleInterface(&okno1->Tahy)->textInterface();
    ASSERT_NE(moves, nullptr);
    EXPECT_EQ(moves->text(0, moves->characterCount()), okno1->Tahy.Text());
    EXPECT_TRUE(okno1->Tahy.Text().startsWith(QStringLiteral("X J10\n")));
}

TEST_F(BoardAccessTest, TheControlsOfBothWindowsHaveCzechNames) {
    Start();
    // Asks for the name the way a screen reader does, so a name taken from a button's caption and
    // one set apart from it are checked alike.
    const auto name = [](QWidget& control) {
        return QAccessible::queryAccessibleInterface(&control)->text(QAccessible::Name);
    };
    EXPECT_EQ(name(okno1->NovaHra), QStringLiteral("Nová Hra"));
    EXPECT_EQ(name(okno1->Nastav), QStringLiteral("Nastavení"));
    EXPECT_EQ(name(okno1->Konec), QStringLiteral("Konec"));
    EXPECT_EQ(name(okno1->Tahy), QStringLiteral("Tahy"));

    OpenSettings();
    // For the fields made of several parts the name is looked for on the inner Edit(), and
    // ObtiznostT shares its name with the edit beside it. The literals are UTF-8, hence fromUtf8
    // below.
    const struct {
        QWidget* control;
        const char* name;
    } cases[] = {
        {&okno2->OK, "OK"},
        {&okno2->Storno, "Storno"},
        {&okno2->ObtiznostT, "Útočnost"},
        {&okno2->ObtiznostS.Edit(), "Útočnost"},
        {&okno2->VelKr.Edit(), "Velikost křížku"},
        {&okno2->XXX, "Barva křížku"},
        {&okno2->VelKo.Edit(), "Velikost kolečka"},
        {&okno2->OOO, "Barva kolečka"},
        {&okno2->VelPo.Edit(), "Velikost políčka"},
        {&okno2->PolPo, "Barva pozadí"},
        {&okno2->PolCa, "Barva čáry"},
        {&okno2->Poli.Edit(), "Počet políček"},
        {&okno2->PozadU, "Barva pozadí"},
        {&okno2->Texty, "Barva textu"},
        {&okno2->Sami, "Proti počítači"},
        {&okno2->ZTahy, "Vypisovat tahy"},
        {&okno2->Nika, "Nikam"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(name(*c.control), QString::fromUtf8(c.name));
    }
}

}  // namespace
}  // namespace zeltrin
