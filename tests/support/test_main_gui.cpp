#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    QApplication::setApplicationName(QStringLiteral("Plimbo"));
    QApplication::setOrganizationName(QStringLiteral("Orvanex"));
    QApplication::setApplicationVersion(QStringLiteral(PLIMBO_VERSION));
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
