// The printable area of a CUPS queue: the PPD's ImageableArea around the chosen page size, or
// the IPP media margins of a driverless queue. Read from files and collections written here.
#include "print/cups/CupsQueues.h"
#include "print/cups/PpdInputSlots.h"

#include <QFile>
#include <QTemporaryDir>
#include <cups/cups.h>
#include <gtest/gtest.h>

namespace {

// Letter with 1/4 in at the sides and top and 1/2 in at the bottom; A4 with 12 pt all round.
const char* const kMarginsPpd = R"PPD(*PPD-Adobe: "4.3"
*FormatVersion: "4.3"
*FileVersion: "1.0"
*LanguageVersion: English
*LanguageEncoding: ISOLatin1
*PCFileName: "MARGINS.PPD"
*Manufacturer: "Plimbo Test"
*Product: "(Margins)"
*ModelName: "Plimbo Margins"
*ShortNickName: "Plimbo Margins"
*NickName: "Plimbo Margins"
*PSVersion: "(3010.000) 0"
*OpenUI *PageSize/Media Size: PickOne
*OrderDependency: 10 AnySetup *PageSize
*DefaultPageSize: Letter
*PageSize Letter/US Letter: "<</PageSize[612 792]>>setpagedevice"
*PageSize A4/A4: "<</PageSize[595 842]>>setpagedevice"
*CloseUI: *PageSize
*OpenUI *PageRegion: PickOne
*OrderDependency: 10 AnySetup *PageRegion
*DefaultPageRegion: Letter
*PageRegion Letter/US Letter: "<</PageSize[612 792]>>setpagedevice"
*PageRegion A4/A4: "<</PageSize[595 842]>>setpagedevice"
*CloseUI: *PageRegion
*DefaultImageableArea: Letter
*ImageableArea Letter/US Letter: "18 36 594 774"
*ImageableArea A4/A4: "12 12 583 830"
*DefaultPaperDimension: Letter
*PaperDimension Letter/US Letter: "612 792"
*PaperDimension A4/A4: "595 842"
)PPD";

class CupsMarginsTest : public ::testing::Test {
protected:
    QString Write(const char* text) {
        const QString path = dir.filePath(QStringLiteral("printer.ppd"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        return path;
    }

    QTemporaryDir dir;
};

TEST_F(CupsMarginsTest, ThePpdsImageableAreaGivesTheMarginsOfTheChosenPageSize) {
    const QString path = Write(kMarginsPpd);
    // Left, top, right, bottom in twips.
    EXPECT_EQ(PpdFileMargins(path), QMarginsF(360, 360, 360, 720));
    cups_option_t* options = nullptr;
    const int count = cupsAddOption("PageSize", "A4", 0, &options);
    EXPECT_EQ(PpdFileMargins(path, count, options), QMarginsF(240, 240, 240, 240));
    cupsFreeOptions(count, options);
}

TEST_F(CupsMarginsTest, AFileThatIsNoPpdGivesNone) {
    EXPECT_EQ(PpdFileMargins(Write("not a PPD\n")), std::nullopt);
    EXPECT_EQ(PpdFileMargins(dir.filePath(QStringLiteral("missing.ppd"))), std::nullopt);
}

TEST_F(CupsMarginsTest, IppMediaColMarginsAreHundredthsOfAMillimetre) {
    ipp_t* col = ippNew();
    ippAddInteger(col, IPP_TAG_ZERO, IPP_TAG_INTEGER, "media-left-margin", 635); // 1/4 in
    ippAddInteger(col, IPP_TAG_ZERO, IPP_TAG_INTEGER, "media-top-margin", 1270); // 1/2 in
    ippAddInteger(col, IPP_TAG_ZERO, IPP_TAG_INTEGER, "media-right-margin", 0);
    ippAddInteger(col, IPP_TAG_ZERO, IPP_TAG_INTEGER, "media-bottom-margin", 2540); // 1 in
    const std::optional<QMarginsF> margins = CupsQueues::MediaColMargins(col);
    ippDelete(col);
    ASSERT_TRUE(margins.has_value());
    EXPECT_NEAR(margins->left(), 360, 0.01);
    EXPECT_NEAR(margins->top(), 720, 0.01);
    EXPECT_NEAR(margins->right(), 0, 0.01);
    EXPECT_NEAR(margins->bottom(), 1440, 0.01);

    ipp_t* bare = ippNew();
    ippAddInteger(bare, IPP_TAG_ZERO, IPP_TAG_INTEGER, "media-size-name", 1);
    EXPECT_EQ(CupsQueues::MediaColMargins(bare), std::nullopt);
    ippDelete(bare);
    EXPECT_EQ(CupsQueues::MediaColMargins(nullptr), std::nullopt);
}

TEST_F(CupsMarginsTest, AQueuesPrintableAreaIsItsPaperLessItsMargins) {
    CupsQueue queue;
    queue.paper = QPageSize(QPageSize::Letter);
    EXPECT_EQ(CupsQueues::PrintableOf(queue), std::nullopt) << "margins unknown";
    queue.margins = QMarginsF(0, 0, 0, 0);
    EXPECT_EQ(CupsQueues::PrintableOf(queue), std::nullopt) << "prints to the edges";
    queue.margins = QMarginsF(360, 360, 360, 720);
    EXPECT_EQ(CupsQueues::PrintableOf(queue), QRectF(360, 360, 11520, 14760));
}

} // namespace
