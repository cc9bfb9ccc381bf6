// Every window in the language the test runs in (ctest runs it in English, German, French and
// Spanish, at 96 and at 144 dots per inch): nothing overlaps or is cut off, every caption's
// text fits its control, and no two controls share an access key. Under the pseudo
// translation, every text shown has gone through the translation system.
#include "EveryWindow.h"
#include "LayoutFaults.h"
#include "TextFaults.h"

#include <QCoreApplication>

namespace {

std::string Lines(const QStringList& lines) {
    return lines.join(QLatin1Char('\n')).toStdString();
}

using EveryWindow = EveryWindowFixture;

// The fixed English captions of the envelope page give "Pri&nt" and "Fo&nt..." one key; a
// translation may keep that, and no other.
const QList<QStringList> kFixedClashes = {{"chkReturnPrint", "cmdDeliveryFont"}};

TEST_F(EveryWindow, NothingOverlapsNoCaptionIsCutAndNoAccessKeyIsShared) {
    VisitEveryWindow([](const QString& what, QWidget& window) {
        SCOPED_TRACE(what.toStdString());
        EXPECT_EQ(Lines(LayoutFaults(window)), "");
        EXPECT_EQ(Lines(CutTexts(window)), "");
        EXPECT_EQ(Lines(AccessKeyClashes(window, kFixedClashes)), "");
    });
}

using EveryWindowUnderPseudoTranslation = EveryWindowFixture;

TEST_F(EveryWindowUnderPseudoTranslation, EveryTextShownIsTranslated) {
    ASSERT_FALSE(qEnvironmentVariableIsEmpty("PLIMBO_TEST_CATALOGUE"))
        << "runs under the pseudo translation (PLIMBO_TEST_CATALOGUE)";
    const QStringList data = DataTexts();
    VisitEveryWindow([&](const QString& what, QWidget& window) {
        SCOPED_TRACE(what.toStdString());
        EXPECT_EQ(Lines(UntranslatedTexts(window, data, QtsOwnTexts())), "");
    });
}

} // namespace
