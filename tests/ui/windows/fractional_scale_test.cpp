// Runs at a scale between whole numbers (ZELTRIN_TEST_SCALE_FACTOR): every frame line of the
// classic look must show whole, not painted over by the control beside it.

#include <gtest/gtest.h>

#include <QImage>

#include "test_support/frame_lines.h"
#include "test_support/program_fixture.h"

namespace zeltrin {
namespace {

class FractionalScaleTest : public test_support::ProgramTest {};

TEST_F(FractionalScaleTest, EveryFrameLineShowsWhole) {
    Start();
    OpenSettings();
    const double scale = okno1->devicePixelRatioF();
    ASSERT_NE(scale, std::floor(scale)) << "the test runs between whole scales";
    const QImage main = okno1->grab().toImage();
    const QImage settings = okno2->grab().toImage();
    for (const test_support::FrameLine& line : test_support::FrameLines()) {
        const QImage& window =
            line.window == test_support::FrameLine::kMainWindow ? main : settings;
        EXPECT_TRUE(test_support::LineShows(window, line, scale))
            << line.name << " at " << line.rect.x() << ", " << line.rect.y();
    }
}

}  // namespace
}  // namespace zeltrin
