// The one main of the tests that need a QApplication: GoogleTest runs inside it, on the offscreen platform so the
// tests run without a display. A folder that checks what a user of a given locale sees names that locale
// (MONTIVEL_TESTE_LOCALE): it is set before Qt or anything else reads it.
#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
#ifdef MONTIVEL_TESTE_LOCALE
    qputenv("LC_ALL", MONTIVEL_TESTE_LOCALE);
    qputenv("LANG", MONTIVEL_TESTE_LOCALE);
#endif
    // A platform named in the environment wins: pictures are taken on a virtual screen of a given size.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
