/*
 * Checks the number field and the track bar by setting values from code and by sending real key
 * presses, counting the change reports as they come in. The fixture shows a form with two fields,
 * because a field's typed text is brought into range when the focus leaves it.
 */
#include "platform/widgets/spin_edit.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>
#include <optional>

#include "platform/widgets/application.h"
#include "platform/widgets/form.h"
#include "platform/widgets/track_bar.h"
#include "test_support/recording_dialogs.h"

namespace zeltrin::platform {
namespace {

using test_support::RecordingDialogs;

TEST(IntegerOfTest, ReadsNumbersAsTheOldRunTimeDid) {
    // Leading blanks are accepted, trailing ones are not. A dollar sign marks hexadecimal, which
    // may use all 32 bits, so $FFFFFFFF wraps to -1, while the decimal 2147483648 is one too large
    // and gives no value.
    const struct {
        const char* text;
        std::optional<std::int32_t> value;
    } cases[] = {
        {"19", 19},   {"  7", 7},  {"+5", 5},          {"-3", -3},
        {"0040", 40}, {"$1A", 26}, {"$FFFFFFFF", -1},  {"2147483647", 2147483647},
        {"", {}},     {"abc", {}}, {"12 ", {}},        {"1 2", {}},
        {"-", {}},    {"$", {}},   {"$123456789", {}}, {"2147483648", {}},
        {"0x1A", {}}, {"$-1", {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IntegerOf(QString::fromLatin1(c.text)), c.value) << '"' << c.text << '"';
    }
}

// A board-size field (5..26) on a form, with a second field to move the focus to.
class SpinEditTest : public ::testing::Test {
  protected:
    SpinEditTest() {
        field.setGeometry(0, 0, 42, 22);
        other.setGeometry(0, 30, 42, 22);
        field.SetOnChange([this] { ++changes; });
        form.Show();
        // The focus moves only within the active window.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
    }
    // Selecting everything first makes the first key replace the old text, so the field ends up
    // holding just the typed text.
    void Type(const QString& text) {
        field.Edit().setFocus();
        field.Edit().selectAll();
        QTest::keyClicks(&field.Edit(), text);
    }

    // The order of these members matters: the application takes the dialogs, the form takes the
    // application, and the fields take the form's client area.
    RecordingDialogs dialogs;
    Application application{QStringLiteral("Zeltrin"), dialogs};
    Form form{application, Form::TitleButtons::kNone};
    SpinEdit field{form.Client(), 5, 26, 19};
    SpinEdit other{form.Client(), 0, 7, 1};
    int changes = 0;
};

// 19 is already shown and reports nothing; 40 becomes 26 and -1 becomes 5, which makes two
// reports.
TEST_F(SpinEditTest, SettingAValueBringsItIntoRangeAndReportsOnlyAChange) {
    field.SetValue(19);
    EXPECT_EQ(changes, 0) << "the value shown, set again";
    field.SetValue(40);
    EXPECT_EQ(field.Text(), QStringLiteral("26"));
    field.SetValue(-1);
    EXPECT_EQ(field.Text(), QStringLiteral("5"));
    EXPECT_EQ(changes, 2);
}

TEST_F(SpinEditTest, TypedTextCountsAsItStandsUntilTheFocusLeaves) {
    Type(QStringLiteral("40"));
    EXPECT_EQ(field.Value(), 40) << "not brought into range while editing";
    EXPECT_EQ(changes, 2) << "every keystroke changes the text: 4, 40";
    other.Edit().setFocus();
    EXPECT_EQ(field.Text(), QStringLiteral("26"));

    Type(QStringLiteral("abc"));
    EXPECT_EQ(field.Value(), 5) << "no integer: the minimum";
    other.Edit().setFocus();
    EXPECT_EQ(field.Text(), QStringLiteral("abc")) << "its value, the minimum, is in range";

    Type(QStringLiteral("12"));
    QTest::keyClick(&field.Edit(), Qt::Key_Up);
    EXPECT_EQ(field.Text(), QStringLiteral("13"));
    Type(QStringLiteral("26"));
    QTest::keyClick(&field.Edit(), Qt::Key_Up);
    EXPECT_EQ(field.Text(), QStringLiteral("26"));
    // Text that is no integer counts as the minimum, 5, so Down leads to 4 and the range brings it
    // back to 5.
    Type(QStringLiteral("x"));
    QTest::keyClick(&field.Edit(), Qt::Key_Down);
    EXPECT_EQ(field.Text(), QStringLiteral("5")) << "one below the minimum, brought into range";
}

// Positions set from code are brought into 1 to 16 but stay silent. Only the key press, from 3 to
// 4, is reported.
TEST(TrackBarTest, OnlyThePlayersMovesReportAChange) {
    RecordingDialogs dialogs;
    Application application(QStringLiteral("Zeltrin"), dialogs);
    Form form(application, Form::TitleButtons::kNone);
    TrackBar bar(form.Client(), 1, 16, 12);
    bar.setGeometry(0, 0, 143, 33);
    int changes = 0;
    bar.SetOnChange([&] { ++changes; });
    form.Show();

    bar.SetPosition(40);
    EXPECT_EQ(bar.Position(), 16);
    bar.SetPosition(3);
    EXPECT_EQ(changes, 0);
    bar.setFocus();
    QTest::keyClick(&bar, Qt::Key_Right);
    EXPECT_EQ(bar.Position(), 4);
    EXPECT_EQ(changes, 1);
}

}  // namespace
}  // namespace zeltrin::platform
