#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QPaintEvent>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "platform/in_out_error.h"
#include "platform/widgets/application.h"
#include "platform/widgets/button.h"
#include "platform/widgets/form.h"
#include "platform/widgets/image.h"
#include "platform/widgets/memo.h"
#include "platform/widgets/qt_color.h"
#include "platform/widgets/timer.h"
#include "test_support/recording_dialogs.h"

namespace zeltrin::platform {
namespace {

using test_support::RecordingDialogs;
using Box = RecordingDialogs::Box;

// Two forms of one program, each with a button, writing down activations and clicks in order.
class FormActivationTest : public ::testing::Test {
  protected:
    FormActivationTest() {
        main.SetOnActivate([this] { events.push_back("main activated"); });
        other.SetOnActivate([this] { events.push_back("other activated"); });
        mainButton.SetOnClick([this] { events.push_back("main clicked"); });
        otherButton.SetOnClick([this] { events.push_back("other clicked"); });
        mainButton.setGeometry(10, 10, 75, 25);
        otherButton.setGeometry(10, 10, 75, 25);
    }

    std::vector<std::string> TakeEvents() { return std::exchange(events, {}); }

    RecordingDialogs dialogs;
    Application application{QStringLiteral("Zeltrin"), dialogs};
    Form main{application, Form::TitleButtons::kStandard};
    Form other{application, Form::TitleButtons::kNone};
    Button mainButton{main.Client(), QStringLiteral("Main")};
    Button otherButton{other.Client(), QStringLiteral("Other")};
    std::vector<std::string> events;
};

TEST_F(FormActivationTest, ShowingPressingAndHidingActivateBeforeThePressIsHandled) {
    EXPECT_EQ(application.MainForm(), &main) << "the first form created is the main form";
    main.Show();
    EXPECT_EQ(TakeEvents(), std::vector<std::string>{"main activated"});
    EXPECT_EQ(main.focusWidget(), &mainButton) << "the first control in tab order has the focus";

    other.Show();
    EXPECT_EQ(TakeEvents(), std::vector<std::string>{"other activated"});

    QTest::mouseClick(&mainButton, Qt::LeftButton);
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"main activated", "main clicked"}));
    QTest::mouseClick(&mainButton, Qt::LeftButton);
    EXPECT_EQ(TakeEvents(), std::vector<std::string>{"main clicked"}) << "already active";

    QTest::mouseClick(&otherButton, Qt::LeftButton);
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"other activated", "other clicked"}));
    QTest::keyClick(&mainButton, Qt::Key_Space);
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"main activated", "main clicked"}))
        << "a key into an inactive form activates it too";

    other.Hide();
    EXPECT_EQ(TakeEvents(), std::vector<std::string>{}) << "the hidden form was not active";
    other.Show();
    other.Hide();
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"other activated", "main activated"}));
    EXPECT_EQ(application.ActiveForm(), &main);
}

TEST_F(FormActivationTest, ShowingAnOpenFormBringsItBackAndActivatesIt) {
    main.Show();
    other.Show();
    QTest::mouseClick(&mainButton, Qt::LeftButton);
    TakeEvents();
    other.Show();
    EXPECT_EQ(TakeEvents(), std::vector<std::string>{"other activated"});
    other.Show();
    EXPECT_EQ(TakeEvents(), std::vector<std::string>{});
}

TEST_F(FormActivationTest, RunShowsTheMainFormAndClosingItEndsTheProgram) {
    // Queued behind the showing of the main form, which Run queues first thing.
    QTimer::singleShot(0, &other, [this] {
        QTimer::singleShot(0, &other, [this] {
            other.Show();
            other.close();
            EXPECT_TRUE(other.isVisible()) << "only the main form closes";
            main.Close();
        });
    });
    EXPECT_EQ(application.Run(), 0);
    EXPECT_FALSE(main.isVisible());
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"main activated", "other activated"}));
}

TEST_F(FormActivationTest, FocusMovedByThePlayerFromFormToFormActivatesBeforeAnythingElse) {
    main.Show();
    other.Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    TakeEvents();

    // The title bar clicked, or the window manager's keyboard switch: the focus moves on its own.
    main.windowHandle()->requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    QTest::mouseClick(&mainButton, Qt::LeftButton);
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"main activated", "main clicked"}));

    other.windowHandle()->requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    EXPECT_EQ(TakeEvents(), std::vector<std::string>{"other activated"});
    EXPECT_EQ(application.ActiveForm(), &other);
}

TEST_F(FormActivationTest, FocusFromOutsideTheFormsActivatesNothing) {
    main.Show();
    other.Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    TakeEvents();
    // Another program, or a box of this one: a window that is no form.
    QWidget elsewhere;
    elsewhere.show();
    elsewhere.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&elsewhere));

    // Coming back, the window manager may hand the focus to either form.
    main.windowHandle()->requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    EXPECT_EQ(TakeEvents(), std::vector<std::string>{});
    EXPECT_EQ(application.ActiveForm(), &other);
    QTest::mouseClick(&mainButton, Qt::LeftButton);
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"main activated", "main clicked"}))
        << "a press into it still activates it";
}

TEST_F(FormActivationTest, LateFocusForTheProgramsOwnRequestsActivatesNothing) {
    main.Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    TakeEvents();
    // The window system has not yet focused the form shown when the player presses in the
    // other one; both focus changes arrive afterwards.
    other.Show();
    QTest::mouseClick(&mainButton, Qt::LeftButton);
    other.Show();
    QTest::mouseClick(&mainButton, Qt::LeftButton);
    EXPECT_EQ(TakeEvents(),
              (std::vector<std::string>{"other activated", "main activated", "main clicked",
                                        "other activated", "main activated", "main clicked"}));
    QTest::qWait(50);
    EXPECT_EQ(TakeEvents(), std::vector<std::string>{});
    EXPECT_EQ(application.ActiveForm(), &main);
}

TEST_F(FormActivationTest, ShowingAMinimisedFormRestoresIt) {
    main.Show();
    other.Show();
    other.showMinimized();
    ASSERT_TRUE(other.isMinimized());
    other.Show();
    EXPECT_FALSE(other.isMinimized());
    EXPECT_TRUE(other.isVisible());
}

TEST_F(FormActivationTest, ClosingAFormOtherThanTheMainOneRunsItsCloseHandler) {
    other.SetOnCloseRequest([this] { events.push_back("other close requested"); });
    main.Show();
    other.Show();
    TakeEvents();
    other.Close();
    EXPECT_TRUE(other.isVisible()) << "it decides itself";
    EXPECT_EQ(TakeEvents(), std::vector<std::string>{"other close requested"});
}

// A window beside the main form that is part of it (the analysis beside the main window): the
// player goes into it and back by presses, keys and the focus, with the other form open and
// active or not, and the main form's activation never runs; from it into the other form is as
// from the main form.
class CompanionTest : public FormActivationTest {
  protected:
    CompanionTest() {
        companion.setWindowFlags(Qt::Tool);
        companionButton.setGeometry(10, 10, 75, 25);
        companionButton.SetOnClick([this] { events.push_back("companion clicked"); });
        application.RegisterCompanion(companion, main);
    }
    void SetUp() override {
        main.Show();
        companion.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&companion));
        TakeEvents();
    }
    void Focus(QWidget& window) {
        window.windowHandle()->requestActivate();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    QWidget companion;
    Button companionButton{&companion, QStringLiteral("Companion")};
};

TEST_F(CompanionTest, PressesAndKeysBetweenItAndItsFormActivateNothing) {
    for (const bool otherOpen : {false, true}) {
        SCOPED_TRACE(otherOpen ? "the other form open and active" : "the main form active");
        if (otherOpen) {
            other.Show();
            ASSERT_EQ(TakeEvents(), std::vector<std::string>{"other activated"});
        }
        QTest::mouseClick(&companionButton, Qt::LeftButton);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&companion)) << "the keyboard comes with a press";
        QTest::keyClick(&companionButton, Qt::Key_Space);
        EXPECT_EQ(application.ActiveForm(), otherOpen ? &other : &main)
            << "going in changes nothing";
        QTest::mouseClick(&mainButton, Qt::LeftButton);
        EXPECT_EQ(application.ActiveForm(), &main);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&main)) << "and goes back with one";
        QTest::keyClick(&companionButton, Qt::Key_Space);
        QTest::keyClick(&mainButton, Qt::Key_Space);
        EXPECT_EQ(TakeEvents(),
                  (std::vector<std::string>{"companion clicked", "companion clicked",
                                            "main clicked", "companion clicked", "main clicked"}));
    }
    // From the companion into the other form, as from the main form: it activates.
    QTest::mouseClick(&companionButton, Qt::LeftButton);
    QTest::mouseClick(&otherButton, Qt::LeftButton);
    EXPECT_EQ(TakeEvents(),
              (std::vector<std::string>{"companion clicked", "other activated", "other clicked"}));
    // A companion that is gone is no way back: the press into the main form activates it.
    QTest::mouseClick(&companionButton, Qt::LeftButton);
    companion.hide();
    QTest::mouseClick(&mainButton, Qt::LeftButton);
    EXPECT_EQ(TakeEvents(),
              (std::vector<std::string>{"companion clicked", "main activated", "main clicked"}));
}

// The press that brings the companion the keyboard clicks as any other: the focus comes between
// the press and the release, from the main form and from the other form, and the control
// pressed keeps the press.
TEST_F(CompanionTest, APressThatBringsItTheFocusStillClicks) {
    for (Form* from : {&main, &other}) {
        SCOPED_TRACE(from == &main ? "from the main form" : "from the other form");
        if (from == &other) {
            other.Show();
        }
        Focus(*from);
        TakeEvents();
        QTest::mousePress(&companionButton, Qt::LeftButton);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&companion));
        QTest::mouseRelease(&companionButton, Qt::LeftButton);
        EXPECT_EQ(TakeEvents(), std::vector<std::string>{"companion clicked"});
    }
}

TEST_F(CompanionTest, FocusBetweenItAndItsFormActivatesNothing) {
    for (const bool otherOpen : {false, true}) {
        SCOPED_TRACE(otherOpen ? "the other form open and active" : "the main form active");
        if (otherOpen) {
            other.Show();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
            ASSERT_EQ(TakeEvents(), std::vector<std::string>{"other activated"});
        }
        Focus(companion);
        EXPECT_EQ(application.ActiveForm(), otherOpen ? &other : &main);
        Focus(main);
        EXPECT_EQ(application.ActiveForm(), &main);
        Focus(companion);
        Focus(main);
        QTest::mouseClick(&mainButton, Qt::LeftButton);
        EXPECT_EQ(TakeEvents(), std::vector<std::string>{"main clicked"});
    }
    // From the companion into the other form, as from the main form.
    Focus(companion);
    Focus(other);
    EXPECT_EQ(TakeEvents(), std::vector<std::string>{"other activated"});
    Focus(companion);
    QTest::mouseClick(&mainButton, Qt::LeftButton);
    EXPECT_EQ(TakeEvents(), std::vector<std::string>{"main clicked"})
        << "the focus left in the companion, the press comes back from it";
}

TEST(ErrorReportTest, AnExceptionLeavingAHandlerIsShownAndTheProgramGoesOn) {
    RecordingDialogs dialogs;
    Application application(QStringLiteral("Zeltrin"), dialogs);
    Form form(application, Form::TitleButtons::kStandard);
    Button button(form.Client(), QStringLiteral("Go"));
    form.Show();

    button.SetOnClick([] { throw InOutError(InOutError::kInvalidNumericInput); });
    QTest::mouseClick(&button, Qt::LeftButton);
    button.SetOnClick([] { throw std::runtime_error("Already ends."); });
    QTest::mouseClick(&button, Qt::LeftButton);
    Timer timer(&form, 1);
    timer.SetOnTimer([&] {
        timer.SetEnabled(false);
        throw std::runtime_error("Tick");
    });
    timer.SetEnabled(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return timer.Enabled() == false; }));

    const std::vector<Box> expected{{Box::kError, "Zeltrin", "Invalid numeric input."},
                                    {Box::kError, "Zeltrin", "Already ends."},
                                    {Box::kError, "Zeltrin", "Tick."}};
    EXPECT_EQ(dialogs.boxes, expected);
}

TEST(FormScrollTest, ControlsBeyondTheClientAreaBringScrollBars) {
    RecordingDialogs dialogs;
    Application application(QStringLiteral("Zeltrin"), dialogs);
    Form form(application, Form::TitleButtons::kStandard);
    QWidget control(form.Client());
    control.setGeometry(10, 10, 50, 50);
    form.SetClientSize(200, 100);
    form.Show();
    EXPECT_FALSE(form.horizontalScrollBar()->isVisible());

    control.move(300, 10);
    // Scroll bars follow from the event loop, once the controls have stopped moving.
    EXPECT_TRUE(QTest::qWaitFor([&] { return form.horizontalScrollBar()->isVisible(); }));
    EXPECT_FALSE(form.verticalScrollBar()->isVisible());
    EXPECT_EQ(form.horizontalScrollBar()->maximum(), 350 - form.viewport()->width());

    control.move(10, 10);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !form.horizontalScrollBar()->isVisible(); }));
}

// The form's scroll bars are drawn as the classic desktop drew them, so that the thumb can be
// read where it stands: a raised thumb in the button face right after the first arrow, and the
// dithered track up to the far arrow. Qt's own look here is a light thumb on a darker track,
// which reads as a thumb at the far end while the view shows the start.
TEST(FormScrollTest, ScrollBarsShowTheirThumbWhereTheViewIs) {
    RecordingDialogs dialogs;
    Application application(QStringLiteral("Zeltrin"), dialogs);
    Form form(application, Form::TitleButtons::kStandard);
    QWidget control(form.Client());
    control.setGeometry(300, 250, 50, 50);
    form.SetClientSize(200, 150);
    form.Show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.verticalScrollBar()->isVisible(); }));
    const QImage before = form.horizontalScrollBar()->grab().toImage();
    form.SetBackgroundColor(Color(0x0000FFu));
    EXPECT_EQ(form.horizontalScrollBar()->grab().toImage(), before)
        << "the window's own colour does not reach its scroll bars";

    const QColor face = ToQColor(kButtonFace);
    for (QScrollBar* bar : {form.horizontalScrollBar(), form.verticalScrollBar()}) {
        ASSERT_TRUE(bar->isVisible());
        EXPECT_EQ(bar->value(), 0) << "the view shows the client area's top left corner";
        const QImage image = bar->grab().toImage();
        const bool across = bar->orientation() == Qt::Horizontal;
        const int arrow = across ? image.height() : image.width();
        const int length = across ? image.width() : image.height();
        // A point along the bar, in the middle of its breadth.
        const auto at = [&](int along) {
            const QColor colour =
                across ? image.pixelColor(along, arrow / 2) : image.pixelColor(arrow / 2, along);
            return colour.name();
        };
        EXPECT_EQ(at(arrow + 4), face.name()) << "the thumb, right after the first arrow";
        EXPECT_NE(at(length - arrow - 4), at(length - arrow - 5)) << "the dithered track";
    }
}

// Every paint of a widget, by the area it repainted.
class PaintRecorder final : public QObject {
  public:
    explicit PaintRecorder(QWidget& widget) { widget.installEventFilter(this); }
    QRegion painted;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            painted += static_cast<QPaintEvent*>(event)->region();
        }
        return false;
    }
};

class ImageTest : public ::testing::Test {
  protected:
    ImageTest() {
        image.setGeometry(0, 0, 40, 30);
        form.SetClientSize(100, 100);
    }
    RecordingDialogs dialogs;
    Application application{QStringLiteral("Zeltrin"), dialogs};
    Form form{application, Form::TitleButtons::kStandard};
    Image image{form.Client()};
};

TEST_F(ImageTest, ReportsPressesOfEveryButtonInItsPixels) {
    std::vector<std::tuple<Qt::MouseButton, int, int>> presses;
    image.SetOnMouseDown(
        [&](Qt::MouseButton button, int x, int y) { presses.emplace_back(button, x, y); });
    form.Show();
    QTest::mousePress(&image, Qt::LeftButton, {}, QPoint(0, 1));
    QTest::mousePress(&image, Qt::RightButton, Qt::ShiftModifier, QPoint(39, 29));
    QTest::mousePress(&image, Qt::MiddleButton, {}, QPoint(17, 5));
    QTest::mouseDClick(&image, Qt::LeftButton, {}, QPoint(3, 4));
    const std::vector<std::tuple<Qt::MouseButton, int, int>> expected{{Qt::LeftButton, 0, 1},
                                                                      {Qt::RightButton, 39, 29},
                                                                      {Qt::MiddleButton, 17, 5},
                                                                      {Qt::LeftButton, 3, 4}};
    EXPECT_EQ(presses, expected);
}

TEST_F(ImageTest, BitmapIsMadeAtTheFirstDrawingAndKeepsItsSize) {
    EXPECT_EQ(image.GetBitmap(), nullptr);
    image.GetCanvas();
    ASSERT_NE(image.GetBitmap(), nullptr);
    image.resize(10, 10);
    image.GetCanvas().Rectangle(0, 0, 40, 30);
    EXPECT_EQ(image.GetBitmap()->Width(), 40);
    EXPECT_EQ(image.GetBitmap()->Height(), 30);
}

TEST_F(ImageTest, RepaintsOnlyWhatADrawingChanged) {
    Canvas& canvas = image.GetCanvas();
    form.Show();
    QApplication::processEvents();
    PaintRecorder recorder(image);
    canvas.Rectangle(5, 6, 9, 8);
    canvas.MoveTo(30, 20);
    canvas.LineTo(33, 20);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !recorder.painted.isEmpty(); }));
    EXPECT_EQ(recorder.painted, QRegion(5, 6, 4, 2) + QRegion(30, 20, 4, 1));
}

// A memo too short for its forty lines.
class MemoTest : public ::testing::Test {
  protected:
    MemoTest() {
        memo.setGeometry(0, 0, 73, 60);
        form.Show();
        for (int i = 1; i <= 40; ++i) {
            memo.Append(QStringLiteral("X A%1").arg(i));
        }
    }

    RecordingDialogs dialogs;
    Application application{QStringLiteral("Zeltrin"), dialogs};
    Form form{application, Form::TitleButtons::kStandard};
    Memo memo{form.Client()};
};

TEST_F(MemoTest, AppendsLinesAndShowsTheLast) {
    EXPECT_EQ(memo.Lines().size(), 40);
    EXPECT_EQ(memo.Lines().back(), QStringLiteral("X A40"));
    EXPECT_EQ(memo.verticalScrollBar()->value(), memo.verticalScrollBar()->maximum());
    EXPECT_GT(memo.verticalScrollBar()->maximum(), 0);
    memo.Clear();
    EXPECT_TRUE(memo.Lines().isEmpty());
}

TEST_F(MemoTest, RemovingTheLastLinesShowsTheNewLast) {
    const int maximum = memo.verticalScrollBar()->maximum();
    memo.verticalScrollBar()->setValue(0);  // the player scrolled up

    memo.RemoveLastLines(2);
    EXPECT_EQ(memo.Lines().size(), 38);
    EXPECT_EQ(memo.Lines().back(), QStringLiteral("X A38"));
    EXPECT_EQ(memo.verticalScrollBar()->maximum(), maximum - 2);
    EXPECT_EQ(memo.verticalScrollBar()->value(), maximum - 2);

    memo.RemoveLastLines(100);
    EXPECT_TRUE(memo.Lines().isEmpty());
    EXPECT_EQ(memo.verticalScrollBar()->maximum(), 0);
}

// A memo of ten lines in a form, scrolled to its top.
class MemoSelectionTest : public ::testing::Test {
  protected:
    MemoSelectionTest() {
        memo.setGeometry(0, 0, 73, 400);
        form.SetClientSize(100, 420);
        form.Show();
        for (int i = 1; i <= 10; ++i) {
            memo.Append(QStringLiteral("X A%1").arg(i));
        }
    }
    // The middle of a line of the list, in its inside.
    QPoint LineCentre(int line) const {
        const int height = QFontMetrics(memo.font()).lineSpacing();
        return QPoint(20, 3 + line * height + height / 2);
    }

    RecordingDialogs dialogs;
    Application application{QStringLiteral("Zeltrin"), dialogs};
    Form form{application, Form::TitleButtons::kStandard};
    Memo memo{form.Client()};
};

TEST_F(MemoSelectionTest, TheMouseSelectsWholeLines) {
    EXPECT_FALSE(memo.HasSelection());
    QTest::mousePress(memo.viewport(), Qt::LeftButton, {}, LineCentre(1));
    QTest::mouseMove(memo.viewport(), LineCentre(3));
    QTest::mouseRelease(memo.viewport(), Qt::LeftButton, {}, LineCentre(3));
    EXPECT_EQ(memo.SelectedText(), QStringLiteral("X A2\nX A3\nX A4\n"))
        << "each with its line end";

    QTest::mouseClick(memo.viewport(), Qt::LeftButton, Qt::ShiftModifier, LineCentre(0));
    EXPECT_EQ(memo.SelectedText(), QStringLiteral("X A1\nX A2\n")) << "Shift moves the end";
    QTest::mouseClick(memo.viewport(), Qt::LeftButton, {}, QPoint(20, 390));
    EXPECT_EQ(memo.SelectedText(), QStringLiteral("X A10\n")) << "below the last line: the last";

    memo.SelectAll();
    EXPECT_EQ(memo.SelectedText(), memo.Text());
    EXPECT_TRUE(memo.Text().startsWith(QStringLiteral("X A1\nX A2\n")));
    EXPECT_TRUE(memo.Text().endsWith(QStringLiteral("X A10\n")));
    memo.RemoveLastLines(8);
    EXPECT_EQ(memo.SelectedText(), QStringLiteral("X A1\nX A2\n")) << "what stays selected";
    memo.Clear();
    EXPECT_FALSE(memo.HasSelection());
    EXPECT_EQ(memo.Text(), QString());
    memo.SelectAll();
    EXPECT_FALSE(memo.HasSelection()) << "nothing to select";
}

TEST_F(MemoSelectionTest, ContextMenuHoldsTheWindowsCommandsInGroups) {
    QAction& copy = form.AddCommand(QStringLiteral("Kopírovat"), {}, [] {});
    QAction& back = form.AddCommand(QStringLiteral("Vrátit tah"), {}, [] {});
    QAction& hint = form.AddCommand(QStringLiteral("Nápověda tahu"), {}, [] {});
    memo.SetMenuCommands({{&copy}, {&back, &hint}});
    EXPECT_EQ(memo.contextMenuPolicy(), Qt::ActionsContextMenu);
    const QList<QAction*> items = memo.actions();
    ASSERT_EQ(items.size(), 4);
    EXPECT_EQ(items[0], &copy);
    EXPECT_TRUE(items[1]->isSeparator());
    EXPECT_EQ(items[2], &back);
    EXPECT_EQ(items[3], &hint);
}

TEST(FormCommandTest, KeysRunTheWindowsCommandsUnderTheErrorReport) {
    RecordingDialogs dialogs;
    Application application(QStringLiteral("Zeltrin"), dialogs);
    Form form(application, Form::TitleButtons::kStandard);
    Button button(form.Client(), QStringLiteral("Go"));
    int runs = 0;
    form.AddCommand(QStringLiteral("Vrátit tah"),
                    {QKeySequence(Qt::CTRL | Qt::Key_Z), QKeySequence(Qt::Key_Backspace)},
                    [&] { ++runs; });
    form.AddCommand(QStringLiteral("Nápověda"), {QKeySequence(Qt::Key_F1)},
                    [] { throw std::runtime_error("Nelze"); });
    form.Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    QTest::keyClick(&button, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(&button, Qt::Key_Backspace);
    EXPECT_EQ(runs, 2);
    QTest::keyClick(&button, Qt::Key_F1);
    EXPECT_EQ(dialogs.boxes, (std::vector<Box>{{Box::kError, "Zeltrin", "Nelze."}}));
}

TEST_F(ImageTest, LayersShowOverTheBitmapInTheirOrderWithoutChangingIt) {
    Canvas& canvas = image.GetCanvas();
    canvas.SetBrushColor(Color(0x0000FFu));
    canvas.Rectangle(0, 0, 40, 30);
    form.Show();
    QApplication::processEvents();
    const Bitmap before = *image.GetBitmap();
    constexpr std::uint32_t kGreen = 0xFF00FF00u;
    constexpr std::uint32_t kBlue = 0xFF0000FFu;
    // A green 4 x 2 block, and a blue frame of 3 x 3 with a transparent middle.
    auto block = std::make_shared<Bitmap>(4, 2, kGreen);
    auto frame = std::make_shared<Bitmap>(3, 3, kBlue);
    frame->SetPixel(1, 1, Image::kTransparent);

    PaintRecorder recorder(image);
    image.ShowLayer(0, block, Point{5, 6});
    ASSERT_TRUE(QTest::qWaitFor([&] { return !recorder.painted.isEmpty(); }));
    EXPECT_EQ(recorder.painted, QRegion(5, 6, 4, 2)) << "only what the layer covers";
    recorder.painted = QRegion();
    image.ShowLayer(2, frame, Point{7, 6});
    ASSERT_TRUE(QTest::qWaitFor([&] { return !recorder.painted.isEmpty(); }));
    EXPECT_EQ(recorder.painted, QRegion(7, 6, 3, 3));

    const struct {
        int x;
        int y;
        std::uint32_t shown;
    } cases[] = {
        {5, 6, kGreen},              // the block alone
        {7, 6, kBlue},               // the frame over the block
        {8, 7, kGreen},              // the block through the frame's middle
        {8, 8, kBlue},               // the frame alone
        {9, 9, before.Pixel(9, 9)},  // past both
        {4, 6, before.Pixel(4, 6)},  // left of both
    };
    const QImage screen = image.grab().toImage();
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.x << ", " << c.y);
        EXPECT_EQ(image.ShownPixel(c.x, c.y), c.shown);
        EXPECT_EQ(screen.pixel(c.x, c.y), c.shown) << "on the screen too";
    }
    EXPECT_EQ(*image.GetBitmap(), before);
    EXPECT_TRUE(image.HasLayer(0));
    EXPECT_FALSE(image.HasLayer(1));

    // Moving a layer repaints where it was and where it goes.
    recorder.painted = QRegion();
    image.ShowLayer(2, frame, Point{20, 20});
    ASSERT_TRUE(QTest::qWaitFor([&] { return !recorder.painted.isEmpty(); }));
    EXPECT_EQ(recorder.painted, QRegion(7, 6, 3, 3).united(QRegion(20, 20, 3, 3)));
    // A picture past the bitmap's edge shows only its part on the bitmap.
    image.ShowLayer(1, frame, Point{39, 29});
    EXPECT_EQ(image.ShownPixel(39, 29), kBlue);

    image.ClearLayer(0);
    image.ClearLayer(1);
    image.ClearLayer(2);
    image.ClearLayer(7);  // no such layer: nothing happens
    EXPECT_FALSE(image.HasLayer(0));
    EXPECT_EQ(image.ShownPixel(5, 6), before.Pixel(5, 6));
    EXPECT_EQ(image.ShownPixel(39, 29), before.Pixel(39, 29));
    EXPECT_EQ(image.grab().toImage().pixel(8, 7), before.Pixel(8, 7));
}

}  // namespace
}  // namespace zeltrin::platform
