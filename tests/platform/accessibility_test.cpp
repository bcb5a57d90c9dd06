// What screen readers get of the platform's windows and move list, through Qt's accessibility
// interfaces and the events Qt hands its bridge: a form is a window with its controls, no flags
// and a voice; the voice says each text as a notification appearing; a memo is a read-only
// text of its lines with a caret the scrolling keys move.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QScrollBar>
#include <QTest>
#include <vector>

#include "platform/widgets/accessible_window.h"
#include "platform/widgets/application.h"
#include "platform/widgets/button.h"
#include "platform/widgets/flag.h"
#include "platform/widgets/form.h"
#include "platform/widgets/memo.h"
#include "test_support/accessibility_on.h"
#include "test_support/recording_dialogs.h"

namespace zeltrin::platform {
namespace {

// An event as the bridge would have got it, with what its object said at that moment.
struct Heard {
    QAccessible::Event type = QAccessible::InvalidEvent;
    QAccessible::Role role = QAccessible::NoRole;
    QString name;
    // Set only for a caret event; -1 otherwise.
    int cursor = -1;
    // Where text was inserted or removed, -1 for other events; the field below holds that text.
    int position = -1;
    QString text;
};

// A form with a button, a flag and a memo, and a recorder of every accessibility event.
class AccessibilityTest : public ::testing::Test {
  protected:
    AccessibilityTest() {
        // Must be set before the handler is installed, because Hear writes through this pointer.
        listening_ = this;
        QAccessible::installUpdateHandler(&Hear);
        // The result says whether accessibility could be switched on; the tests check it first,
        // since without it they would hear nothing.
        active_ = test_support::SetAccessibilityActive(true);
        form.setWindowTitle(QStringLiteral("Zeltrin"));
        button.setGeometry(10, 10, 75, 25);
        flag.hide();
        // High enough for the three lines of the memo test to fit without scrolling, which that
        // test checks.
        memo.setGeometry(10, 40, 73, 120);
        memo.setAccessibleName(QStringLiteral("Tahy"));
        form.SetClientSize(100, 170);
        form.Show();
    }
    ~AccessibilityTest() override {
        // This body runs before the members are destroyed, so nothing from the closing form and
        // controls reaches a fixture that is half gone.
        test_support::SetAccessibilityActive(false);
        QAccessible::installUpdateHandler(nullptr);
        listening_ = nullptr;
    }

    static QAccessibleInterface* Of(QWidget& widget) {
        // Qt makes the interface on the first request and then returns the same one, so the tests
        // can compare pointers.
        return QAccessible::queryAccessibleInterface(&widget);
    }
    QAccessibleInterface* Voice() const {
        // Qt takes a non-const widget even for reading, hence the cast.
        QAccessibleInterface* window = Of(const_cast<Form&>(form));
        // The voice comes after all other children of the window, so its index is worked out
        // afresh each time.
        return window->child(window->childCount() - 1);
    }
    // The voice holds one notification at most, the latest.
    QAccessibleInterface* Notification() const { return Voice()->child(0); }
    std::vector<Heard> HeardOf(QAccessible::Role role) const {
        std::vector<Heard> found;
        for (const Heard& event : heard) {
            // Compares the role noted when the event came, not the one the object may have now.
            if (event.role == role) {
                found.push_back(event);
            }
        }
        return found;
    }

    // The order matters: the application takes the dialogs, the form takes the application, and
    // the controls take the form's client. Destruction runs in reverse, so the controls go before
    // the form.
    test_support::RecordingDialogs dialogs;
    Application application{QStringLiteral("Zeltrin"), dialogs};
    Form form{application, Form::TitleButtons::kStandard};
    Button button{form.Client(), QStringLiteral("Nová Hra")};
    Flag flag{form.Client()};
    Memo memo{form.Client()};
    std::vector<Heard> heard;
    bool active_ = false;

  private:
    // Static because Qt's update handler is a plain function pointer, which can't carry the
    // fixture; listening_ leads back to it.
    static void Hear(QAccessibleEvent* event) {
        QAccessibleInterface* about = event->accessibleInterface();
        // Copied at once, because the object may say something else, or be gone, by the time a
        // test looks.
        Heard entry;
        entry.type = event->type();
        entry.role = about ? about->role() : QAccessible::NoRole;
        entry.name = about ? about->text(QAccessible::Name) : QString();
        if (event->type() == QAccessible::TextCaretMoved) {
            // The event's type decides which subclass it is, so each cast stands only under its
            // own type check.
            entry.cursor = static_cast<QAccessibleTextCursorEvent*>(event)->cursorPosition();
        } else if (event->type() == QAccessible::TextInserted) {
            const auto* inserted = static_cast<QAccessibleTextInsertEvent*>(event);
            entry.position = inserted->changePosition();
            entry.text = inserted->textInserted();
        } else if (event->type() == QAccessible::TextRemoved) {
            const auto* removed = static_cast<QAccessibleTextRemoveEvent*>(event);
            entry.position = removed->changePosition();
            entry.text = removed->textRemoved();
        }
        listening_->heard.push_back(entry);
    }
    static inline AccessibilityTest* listening_ = nullptr;
};

TEST_F(AccessibilityTest, AFormIsAWindowOfItsControlsWithoutFlagsAndItsVoiceLast) {
    ASSERT_TRUE(active_) << "the platform has no accessibility";
    QAccessibleInterface* window = Of(form);
    EXPECT_EQ(window->role(), QAccessible::Window);
    EXPECT_EQ(window->text(QAccessible::Name), QStringLiteral("Zeltrin"));

    // The controls are children of the client area, not of the window itself.
    QAccessibleInterface* client = Of(*form.Client());
    ASSERT_EQ(client->childCount(), 2) << "the button and the memo, not the flag";
    EXPECT_EQ(client->child(0), Of(button));
    EXPECT_EQ(client->child(1), Of(memo));
    EXPECT_EQ(client->indexOfChild(Of(memo)), 1);
    EXPECT_EQ(client->indexOfChild(Of(flag)), -1);
    EXPECT_EQ(Of(memo)->parent(), client);

    QAccessibleInterface* voice = Voice();
    EXPECT_EQ(voice->role(), QAccessible::StatusBar);
    EXPECT_EQ(voice->parent(), window);
    EXPECT_EQ(window->indexOfChild(voice), window->childCount() - 1);
    EXPECT_EQ(voice->childCount(), 0) << "nothing said yet";
    EXPECT_EQ(Voice(), voice) << "the same voice every time";
    // A place of its own in the window: without one the bridge offers no place at all, and a
    // screen reader's command for the status bar finds nothing on the screen to read.
    const QRect inside(form.mapToGlobal(QPoint(0, 0)), form.size());
    EXPECT_FALSE(voice->rect().isEmpty());
    // An accessible rectangle is in screen coordinates, so the form's area was mapped to the
    // screen for this comparison.
    EXPECT_TRUE(inside.contains(voice->rect()));

    // Drops what showing the form has caused, so that only the flag's changes could be heard.
    heard.clear();
    flag.setChecked(true);
    EXPECT_TRUE(flag.isChecked());
    flag.setChecked(false);
    EXPECT_FALSE(flag.isChecked());
    EXPECT_TRUE(heard.empty()) << "a flag tells nobody";
}

TEST_F(AccessibilityTest, EachTextSaidIsANotificationOfItsOwnInTheStatusBar) {
    ASSERT_TRUE(active_) << "the platform has no accessibility";
    heard.clear();
    Announce(button, QStringLiteral("křížek J10"));
    std::vector<Heard> said = HeardOf(QAccessible::Notification);
    // Creation comes first, then the showing, and the text must already be in place when it is
    // shown.
    ASSERT_EQ(said.size(), 2u);
    EXPECT_EQ(said[0].type, QAccessible::ObjectCreated);
    EXPECT_EQ(said[1].type, QAccessible::ObjectShow);
    EXPECT_EQ(said[1].name, QStringLiteral("křížek J10"));
    // Kept so that it can be compared and read after the next text has replaced it.
    QAccessibleInterface* first = Notification();
    ASSERT_EQ(Voice()->childCount(), 1);
    EXPECT_EQ(first->role(), QAccessible::Notification);
    EXPECT_EQ(first->parent(), Voice());
    EXPECT_EQ(Voice()->indexOfChild(first), 0);
    EXPECT_FALSE(first->state().invisible);
    EXPECT_EQ(first->rect(), Voice()->rect());

    // The same text again is a new notification too; the one before keeps its text for a
    // screen reader that reads it late, out of sight and no longer in the status bar.
    heard.clear();
    // Said from another control this time: all controls of a form share its one voice.
    Announce(memo, QStringLiteral("křížek J10"));
    said = HeardOf(QAccessible::Notification);
    // The old notification hides first and the new one's showing comes last.
    ASSERT_EQ(said.size(), 3u);
    EXPECT_EQ(said[0].type, QAccessible::ObjectHide);
    EXPECT_EQ(said[2].type, QAccessible::ObjectShow);
    EXPECT_EQ(said[2].name, QStringLiteral("křížek J10"));
    ASSERT_EQ(Voice()->childCount(), 1);
    EXPECT_NE(Notification(), first);
    EXPECT_EQ(first->text(QAccessible::Name), QStringLiteral("křížek J10"));
    EXPECT_TRUE(first->state().invisible);
    EXPECT_EQ(Voice()->indexOfChild(first), -1);

    Announce(button, QStringLiteral("kolečko K11"));
    EXPECT_EQ(Notification()->text(QAccessible::Name), QStringLiteral("kolečko K11"))
        << "the last text only, never a history";

    heard.clear();
    Announce(button, QString());
    QWidget outside;
    Announce(outside, QStringLiteral("kolečko K11"));
    // Switched off last, so that the empty text and the widget outside any form are tried while
    // events could still be heard.
    test_support::SetAccessibilityActive(false);
    Announce(button, QStringLiteral("kolečko K11"));
    EXPECT_TRUE(heard.empty()) << "nothing to say, no window, or no screen reader";
}

TEST_F(AccessibilityTest, AMemoIsAReadOnlyTextOfItsLines) {
    ASSERT_TRUE(active_) << "the platform has no accessibility";
    QAccessibleInterface* list = Of(memo);
    EXPECT_EQ(list->role(), QAccessible::EditableText);
    EXPECT_EQ(list->text(QAccessible::Name), QStringLiteral("Tahy"));
    EXPECT_TRUE(list->state().readOnly);
    EXPECT_TRUE(list->state().multiLine);
    QAccessibleTextInterface* text = list->textInterface();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->characterCount(), 0);
    EXPECT_EQ(text->cursorPosition(), 0);

    heard.clear();
    // Each line counts its line end, so these three start at offsets 0, 6 and 12 and the whole
    // text is 6 + 6 + 10 = 22 characters long.
    memo.Append(QStringLiteral("X J10"));
    memo.Append(QStringLiteral("0 K11"));
    memo.Append(QStringLiteral("X vyhrál!"));
    const std::vector<Heard> inserted = HeardOf(QAccessible::EditableText);
    ASSERT_EQ(inserted.size(), 3u);
    EXPECT_EQ(inserted[1].type, QAccessible::TextInserted);
    EXPECT_EQ(inserted[1].position, 6);
    EXPECT_EQ(inserted[1].text, QStringLiteral("0 K11\n"));

    const QString all = QStringLiteral("X J10\n0 K11\nX vyhrál!\n");
    EXPECT_EQ(text->characterCount(), all.size());
    EXPECT_EQ(text->text(0, text->characterCount()), all);
    EXPECT_EQ(text->cursorPosition(), 12) << "the caret is on the last line";
    int start = 0;
    int end = 0;
    EXPECT_EQ(text->textAtOffset(text->cursorPosition(), QAccessible::LineBoundary, &start, &end),
              QStringLiteral("X vyhrál!\n"));
    // Offset 8 is the K of the second line, which begins at 6.
    EXPECT_EQ(text->textAtOffset(8, QAccessible::LineBoundary, &start, &end),
              QStringLiteral("0 K11\n"));
    EXPECT_EQ(start, 6);

    // The keys that scroll move the caret, in a list that has nothing to scroll too.
    ASSERT_EQ(memo.verticalScrollBar()->maximum(), 0);
    memo.setFocus();
    heard.clear();
    // The caret starts on the last line, at 12. Up takes it to 6 and then 0, Page Down jumps to
    // the last line, and a key pressed at either end leaves it where it is.
    for (const auto& [key, position] : {std::pair{Qt::Key_Up, 6},
                                        {Qt::Key_Up, 0},
                                        {Qt::Key_Up, 0},
                                        {Qt::Key_PageDown, 12},
                                        {Qt::Key_Down, 12}}) {
        QTest::keyClick(&memo, key);
        EXPECT_EQ(text->cursorPosition(), position) << QKeySequence(key).toString().toStdString();
        ASSERT_FALSE(heard.empty());
        EXPECT_EQ(heard.back().type, QAccessible::TextCaretMoved);
        EXPECT_EQ(heard.back().cursor, position);
    }
    // Takes the caret off the last line, to 6, so that its return on the next Append can be seen.
    QTest::keyClick(&memo, Qt::Key_Up);
    memo.Append(QStringLiteral("nová hra"));
    // The old length, 22, is where the new line starts.
    EXPECT_EQ(text->cursorPosition(), all.size()) << "a new line brings the caret back to the end";

    // The player's mouse selection, and where each character stands.
    QTest::mouseClick(memo.viewport(), Qt::LeftButton, {},
                      memo.viewport()->mapFrom(&memo, memo.LineRect(1).center()));
    // A click selects the whole line under it, here the second, from 6 to 12 with its line end.
    ASSERT_EQ(text->selectionCount(), 1);
    text->selection(0, &start, &end);
    EXPECT_EQ(text->text(start, end), QStringLiteral("0 K11\n"));
    // Goes there and back: the middle of the K's rectangle on the screen must lead to offset 8
    // again.
    const QRect k = text->characterRect(8);
    EXPECT_TRUE(memo.rect().contains(memo.mapFromGlobal(k.center())));
    EXPECT_EQ(text->offsetAtPoint(k.center()), 8);
    // The offset just past the last character has no character and so an empty rectangle.
    EXPECT_EQ(text->characterRect(text->characterCount()), QRect());

    heard.clear();
    memo.RemoveLastLines(2);
    // Both lines go in a single event, which carries the text that is no longer in the memo.
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].type, QAccessible::TextRemoved);
    EXPECT_EQ(heard[0].position, 12);
    EXPECT_EQ(heard[0].text, QStringLiteral("X vyhrál!\nnová hra\n"));
    memo.Clear();
    // Clearing is reported as a removal too, with the two lines that were left.
    EXPECT_EQ(heard.back().text, QStringLiteral("X J10\n0 K11\n"));
}

}  // namespace
}  // namespace zeltrin::platform
