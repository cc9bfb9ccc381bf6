#include <QCoreApplication>
#include <QLocale>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    QCoreApplication::setApplicationName(QStringLiteral("Plimbo"));
    QCoreApplication::setOrganizationName(QStringLiteral("Orvanex"));
    QCoreApplication::setApplicationVersion(QStringLiteral(PLIMBO_VERSION));
    QCoreApplication app(argc, argv);
    // Numbers as the tests write them, whatever the machine's locale; a test of another
    // locale sets its own.
    QLocale::setDefault(QLocale::c());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
