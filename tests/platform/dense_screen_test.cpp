// Runs with a scale factor of 2: each pixel of a board must become a sharp 2 x 2 block.

#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>

#include "platform/widgets/application.h"
#include "platform/widgets/form.h"
#include "platform/widgets/image.h"
#include "test_support/recording_dialogs.h"

namespace zeltrin::platform {
namespace {

TEST(DenseScreenTest, BoardPixelsBecomeSharpBlocks) {
    test_support::RecordingDialogs dialogs;
    Application application(QStringLiteral("Zeltrin"), dialogs);
    Form form(application, Form::TitleButtons::kStandard);
    Image image(form.Client());
    image.setGeometry(0, 0, 9, 9);
    Canvas& canvas = image.GetCanvas();
    // A grid line every third pixel on white: every black pixel has white neighbours.
    canvas.SetPenColor(Color(0x000000u));
    for (int k = 0; k <= 9; k += 3) {
        canvas.MoveTo(k, 0);
        canvas.LineTo(k, 9);
        canvas.MoveTo(0, k);
        canvas.LineTo(9, k);
    }
    form.Show();

    const QPixmap shot = image.grab();
    ASSERT_EQ(shot.devicePixelRatio(), 2.0) << "the test runs at twice the density";
    const QImage screen = shot.toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(screen.size(), QSize(18, 18));
    const Bitmap& bitmap = *image.GetBitmap();
    for (int y = 0; y < 18; ++y) {
        for (int x = 0; x < 18; ++x) {
            ASSERT_EQ(screen.pixel(x, y), bitmap.Pixel(x / 2, y / 2)) << x << ", " << y;
        }
    }
}

}  // namespace
}  // namespace zeltrin::platform
