// GoogleTest with a QApplication for widget tests: this main replaces gtest_main's (the library is static, so the
// linker takes ours). The platform is forced offscreen so the tests run without a display.
#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
