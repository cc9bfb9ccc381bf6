#include <QCoreApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    QCoreApplication::setApplicationName(QStringLiteral("Plimbo"));
    QCoreApplication::setOrganizationName(QStringLiteral("Orvanex"));
    QCoreApplication::setApplicationVersion(QStringLiteral(PLIMBO_VERSION));
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
