#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    // CTest lists the tests by running the binary without the tests' environment.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication::setApplicationName(QStringLiteral("Plimbo"));
    QApplication::setOrganizationName(QStringLiteral("Orvanex"));
    QApplication::setApplicationVersion(QStringLiteral(PLIMBO_VERSION));
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
