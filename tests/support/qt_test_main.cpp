// Runs a test program's tests inside one QApplication, as the windows need.

#include <gtest/gtest.h>

#include <QApplication>
#include <QString>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Listing the tests (as the build does) needs no screen.
    if (::testing::GTEST_FLAG(list_tests)) {
        return RUN_ALL_TESTS();
    }
#ifdef ZELTRIN_TEST_SCALE_FACTOR
    // A screen of a higher density than the offscreen one has.
    qputenv("QT_SCALE_FACTOR", ZELTRIN_TEST_SCALE_FACTOR);
#endif
    QApplication application(argc, argv);
    // Qt's screens without windows of their own (offscreen, minimal) cannot stack windows and say
    // so at every raise; the windows raise themselves all the time.
    static const QtMessageHandler standard = qInstallMessageHandler(nullptr);
    qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext& context, const QString& message) {
            if (message != QLatin1String("This plugin does not support raise()")) {
                standard(type, context, message);
            }
        });
    return RUN_ALL_TESTS();
}
