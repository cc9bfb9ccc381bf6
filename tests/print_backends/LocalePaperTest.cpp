// The built-in "Save as PDF" printer prints on the paper of the user's locale. The test
// compiles the locales it needs from the C library's definitions into a folder of its own
// (LOCPATH), so it needs no locale installed on the machine.
#include "print/pdf/LocalePaper.h"

#include "PdfOutputReader.h"
#include "print/cups/CupsPrinterCollection.h"
#include "support/ScopedEnv.h"

#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

// US Letter and A4, portrait, in twips.
const QSize kLetter(12240, 15840);
const QSize kA4(11906, 16838);

const char* const kDefinitions = "/usr/share/i18n/locales";

// scripts/test.sh installs the locale definitions (Debian's package locales) and says so.
bool LocalesPromised() {
    return qEnvironmentVariableIntValue("PLIMBO_LOCALES_PROMISED") == 1;
}

class LocalePaperTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        folder_ = std::make_unique<QTemporaryDir>();
        for (const char* name : {"en_US", "de_DE", "en_GB"}) {
            const QString definition = QStringLiteral("%1/%2").arg(kDefinitions, name);
            if (!QFileInfo::exists(definition)) {
                missing_ = definition;
                return;
            }
            // LC_PAPER does not depend on the character set: the smallest one is quickest.
            QProcess localedef;
            localedef.start(QStringLiteral("localedef"),
                            {QStringLiteral("-c"), QStringLiteral("-i"), QString::fromLatin1(name),
                             QStringLiteral("-f"), QStringLiteral("ISO-8859-1"),
                             folder_->filePath(QString::fromLatin1(name))});
            localedef.waitForFinished(60000);
            built_ += QFileInfo::exists(folder_->filePath(QStringLiteral("%1/LC_PAPER").arg(name)))
                          ? 1
                          : 0;
        }
    }
    static void TearDownTestSuite() { folder_.reset(); }

    void SetUp() override {
        if (!missing_.isEmpty()) {
            if (LocalesPromised()) {
                FAIL() << missing_.toStdString() << " is missing although the test command "
                       << "installed the locale definitions";
            }
            GTEST_SKIP() << "no locale definition " << missing_.toStdString()
                         << ": install Debian's package locales (scripts/install-deps.sh does)";
        }
        ASSERT_EQ(built_, 3) << "localedef did not build the test's locales";
        locpath_ = std::make_unique<ScopedEnv>("LOCPATH", folder_->path().toLocal8Bit());
    }

    static QSize Twips(const QPageSize& paper) { return PdfPagePrinter::PortraitTwips(paper); }

    static inline std::unique_ptr<QTemporaryDir> folder_;
    static inline QString missing_;
    static inline int built_ = 0;
    std::unique_ptr<ScopedEnv> locpath_;
};

struct PaperCase {
    const char* locale;
    QSize paper;
};

TEST_F(LocalePaperTest, EachLocaleGivesItsOwnPaper) {
    const PaperCase cases[] = {
        {"en_US", kLetter},  {"de_DE", kA4},       {"en_GB", kA4},
        {"de_DE@euro", kA4}, // a modifier falls back to the plain locale
        {"C", kLetter},      // C and POSIX say nothing about a country
        {"POSIX", kLetter},  {"C.UTF-8", kLetter}, {"xx_YY", kLetter}, // not a locale
        {"fr_FR", kLetter}, // a real locale that is not installed here
    };
    for (const PaperCase& c : cases) {
        EXPECT_EQ(Twips(localepaper::PaperOfLocale(c.locale)), c.paper) << c.locale;
    }
    EXPECT_EQ(localepaper::PaperOfLocale("de_DE").id(), QPageSize::A4);
    EXPECT_EQ(localepaper::PaperOfLocale("en_US").id(), QPageSize::Letter);
}

// LC_ALL, else LC_PAPER, else LANG, as the C library reads them; an empty one does not count.
struct EnvironmentCase {
    const char* all;
    const char* paper;
    const char* lang;
    const char* chosen;
    QSize twips;
};

TEST_F(LocalePaperTest, TheEnvironmentChoosesTheLocaleByTheUsualPrecedence) {
    const EnvironmentCase cases[] = {
        {"", "en_US", "de_DE", "en_US", kLetter},
        {"", "de_DE", "en_US", "de_DE", kA4},
        {"", "en_GB", "", "en_GB", kA4},
        {"", "", "de_DE", "de_DE", kA4},
        {"en_US", "de_DE", "de_DE", "en_US", kLetter},
        {"de_DE", "en_US", "en_US", "de_DE", kA4},
        {"", "", "", "C", kLetter},
        {"C", "de_DE", "de_DE", "C", kLetter},
        {"", "POSIX", "de_DE", "POSIX", kLetter},
    };
    for (const EnvironmentCase& c : cases) {
        const ScopedEnv all("LC_ALL", c.all);
        const ScopedEnv paper("LC_PAPER", c.paper);
        const ScopedEnv lang("LANG", c.lang);
        const QString trace =
            QStringLiteral("LC_ALL=%1 LC_PAPER=%2 LANG=%3")
                .arg(QLatin1String(c.all), QLatin1String(c.paper), QLatin1String(c.lang));
        EXPECT_EQ(localepaper::PaperLocaleName(), QByteArray(c.chosen)) << trace.toStdString();
        EXPECT_EQ(Twips(localepaper::UserPaper()), c.twips) << trace.toStdString();
    }
}

// The whole way: the printer collection's built-in printer, its paper for the confirmation's
// picture, and the page of the PDF it saves.
TEST_F(LocalePaperTest, SaveAsPdfPrintsOnTheLocalesPaper) {
    const ScopedEnv all("LC_ALL", "");
    const ScopedEnv lang("LANG", "en_US");
    for (const PaperCase& c :
         {PaperCase{"en_US", kLetter}, PaperCase{"de_DE", kA4}, PaperCase{"en_GB", kA4}}) {
        SCOPED_TRACE(c.locale);
        const ScopedEnv paper("LC_PAPER", c.locale);
        QTemporaryDir dir;
        CupsPrinterCollection printers(dir.path(), CupsPrinterCollection::CupsAccess::Skip);
        ASSERT_EQ(printers.Entry(0).DeviceName, QStringLiteral("Save as PDF"));
        EXPECT_EQ(printers.PaperTwips(0), c.paper);
        EXPECT_EQ(printers.Current().Width(), c.paper.width());
        EXPECT_EQ(printers.Current().Height(), c.paper.height());

        printers.SetDocumentName(QStringLiteral("Labels"));
        printers.Current().Print(QStringLiteral("Paper"));
        printers.Current().EndDoc();
        const PdfOutputReader::Facts facts = PdfOutputReader::ReadFacts(printers.LastSavedPdf());
        ASSERT_EQ(facts.pageSizes.size(), 1);
        // Points, to the point: Letter 612 x 792, A4 595 x 842.
        EXPECT_EQ(facts.pageSizes[0].toSize(),
                  QSize(qRound(c.paper.width() / 20.0), qRound(c.paper.height() / 20.0)));
    }
}

} // namespace
