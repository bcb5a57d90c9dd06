// Runs a test program's tests inside one QApplication, as the windows need.

#include <gtest/gtest.h>

#include <QApplication>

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
    return RUN_ALL_TESTS();
}
