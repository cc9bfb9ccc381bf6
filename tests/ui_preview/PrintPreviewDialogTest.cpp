// The confirmation before printing, as the user meets it: title, question, Yes as default,
// the answers and what they print, and the red warning when part of the job falls off.
#include "ui/PrintPreviewDialog.h"

#include "PreviewFixture.h"
#include "core/AppInfo.h"
#include "ui/FeedPictures.h"
#include "ui/QtPrintConfirmation.h"

#include <QApplication>
#include <QLabel>
#include <QLineF>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <ostream>

namespace {

using PrintPreviewDialogTest = PreviewFixture;

// Pixels that are clearly red, the colour of what will be cut.
int RedPixels(const QImage& picture) {
    int red = 0;
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            red += qRed(line[x]) > 180 && qGreen(line[x]) < 140 && qBlue(line[x]) < 140 ? 1 : 0;
        }
    }
    return red;
}

TEST_F(PrintPreviewDialogTest, AsksTheQuestionUnderThePageWithYesAsTheDefault) {
    PrintJobs jobs(state, printers, prompts, host, {});
    for (const bool labels : {false, true}) {
        const QString question =
            labels ? QStringLiteral("Are you sure you want to print labels?")
                   : QStringLiteral("Are you sure you want to print this envelope?");
        PrintPreviewDialog dialog(question, labels ? jobs.LabelsPreview() : jobs.EnvelopePreview());
        EXPECT_EQ(dialog.windowTitle(), basGlobal::AppTitle());
        EXPECT_EQ(dialog.lblQuestion->text(), question);
        EXPECT_TRUE(dialog.cmdYes->isDefault());
        EXPECT_FALSE(dialog.cmdNo->isDefault());
        ASSERT_NE(dialog.lblPicture, nullptr);
        EXPECT_FALSE(dialog.lblPicture->pixmap().isNull());
        EXPECT_LE(dialog.Picture().Picture.width(), PrintPreviewDialog::kPictureWidth);
        EXPECT_LE(dialog.Picture().Picture.height(), PrintPreviewDialog::kPictureHeight);
        // The picture stands above the question.
        dialog.show();
        EXPECT_LT(dialog.lblPicture->geometry().bottom(), dialog.lblQuestion->geometry().top());
        // The label run spans two sheets: the line says so; the envelope has none.
        EXPECT_EQ(dialog.lblSummary->isVisibleTo(&dialog), labels);
        if (labels) {
            EXPECT_EQ(dialog.lblSummary->text(),
                      QStringLiteral("2 sheets, 8 labels, next label: column 3, row 1"));
        }
    }
}

TEST_F(PrintPreviewDialogTest, AJobThatCannotPrintSaysWhyInPlaceOfThePageAndQuestion) {
    state.CurrentEnvelopeType = {};
    PrintJobs jobs(state, printers, prompts, host, {});
    PrintPreviewDialog dialog(QStringLiteral("Are you sure you want to print this envelope?"),
                              jobs.EnvelopePreview());
    EXPECT_EQ(dialog.lblPicture, nullptr);
    EXPECT_EQ(dialog.lblQuestion, nullptr);
    EXPECT_EQ(dialog.cmdYes, nullptr);
    ASSERT_NE(dialog.lblReason, nullptr);
    EXPECT_EQ(dialog.lblReason->text(), QStringLiteral("An envelope type must be selected."));
    ASSERT_NE(dialog.cmdOk, nullptr);
    EXPECT_TRUE(dialog.cmdOk->isDefault());
}

TEST_F(PrintPreviewDialogTest, PrintOnAJobThatCannotPrintShowsOnlyTheReason) {
    QtPrintConfirmation confirmation;
    PrintJobs jobs(state, printers, prompts, host, {}, &confirmation);
    for (const qint16 tab : {tabs::kEnvelopes, tabs::kLabels}) {
        state.CurrTab = tab;
        state.EnvelopePrinter = state.LabelPrinter = QStringLiteral("Gone");
        QString reason;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<PrintPreviewDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            ASSERT_NE(dialog->lblReason, nullptr);
            reason = dialog->lblReason->text();
            QTest::keyClick(dialog, Qt::Key_Return);
        });
        jobs.PrintClick();
        EXPECT_EQ(reason, QStringLiteral("The specified printer (Gone) cannot be found."));
    }
    EXPECT_TRUE(printers.sink.jobs.isEmpty());
    EXPECT_TRUE(prompts.all.isEmpty()) << "said once, in the confirmation";
}

// Pixels of the feed arrow's green within rect.
int ArrowPixels(const QImage& picture, const QRect& rect) {
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    const QColor arrow = FeedPictures::FeedArrowColour();
    int count = 0;
    for (int y = qMax(0, rect.top()); y <= qMin(rgb.height() - 1, rect.bottom()); ++y) {
        for (int x = qMax(0, rect.left()); x <= qMin(rgb.width() - 1, rect.right()); ++x) {
            const QColor c = rgb.pixelColor(x, y);
            count += qAbs(c.red() - arrow.red()) < 40 && qAbs(c.green() - arrow.green()) < 40 &&
                             qAbs(c.blue() - arrow.blue()) < 40
                         ? 1
                         : 0;
        }
    }
    return count;
}

// Feed method, and the way the arrow points (into the printer) in the picture.
struct FeedArrowCase {
    int feedMethod;
    QPointF towardPrinter;
};

class FeedArrowTest : public PreviewFixture, public ::testing::WithParamInterface<FeedArrowCase> {};

TEST_P(FeedArrowTest, AnArrowBehindTheEnvelopePointsAtTheEdgeThatGoesInFirst) {
    const FeedArrowCase& c = GetParam();
    state.FeedMethod = qint16(c.feedMethod);
    PrintJobs jobs(state, printers, prompts, host, {});
    PrintPreviewDialog dialog(QStringLiteral("Are you sure you want to print this envelope?"),
                              jobs.EnvelopePreview());
    const PreviewPicture& picture = dialog.Picture();
    ASSERT_TRUE(picture.FeedArrow && picture.EnvelopePixels);
    const QLineF arrow = *picture.FeedArrow;
    const QPointF way = (arrow.p2() - arrow.p1()) / arrow.length();
    EXPECT_NEAR(way.x(), c.towardPrinter.x(), 1e-9);
    EXPECT_NEAR(way.y(), c.towardPrinter.y(), 1e-9);
    // Its tip stops short of the envelope's trailing edge, in line with the envelope's middle.
    const QRectF envelope = *picture.EnvelopePixels;
    EXPECT_FALSE(envelope.contains(arrow.p2()));
    EXPECT_TRUE(envelope.contains(arrow.p2() + way * 8));
    // Drawn in the feed buttons' green, along the arrow, and nowhere else.
    const QRect along = QRectF(arrow.p1(), arrow.p2()).normalized().adjusted(-4, -4, 4, 4).toRect();
    EXPECT_GT(ArrowPixels(picture.Picture, along), arrow.length());
    // "face down" is written beside it for the second six.
    const int beside =
        ArrowPixels(picture.Picture, picture.Picture.rect()) - ArrowPixels(picture.Picture, along);
    EXPECT_EQ(beside > 20, c.feedMethod >= 6) << beside;
}

INSTANTIATE_TEST_SUITE_P(FeedMethods, FeedArrowTest,
                         ::testing::Values(FeedArrowCase{1, {1, 0}}, FeedArrowCase{4, {0, -1}},
                                           FeedArrowCase{7, {-1, 0}}, FeedArrowCase{10, {0, -1}}));

TEST_F(PrintPreviewDialogTest, ThePictureIsNamedAndDescribedInOneSentence) {
    PrintJobs jobs(state, printers, prompts, host, {});
    const struct {
        std::function<void(MainWindowState&)> set;
        bool labels;
        QString description;
    } cases[] = {
        {[](MainWindowState&) {}, false,
         "Small envelope on Letter, fed wide in the middle, face up; nothing will be cut."},
        {[](MainWindowState& s) {
             s.CurrentEnvelopeType = PreviewFixture::kNo10;
             s.FeedMethod = 6;
         },
         false,
         "No. 10 envelope on Letter, fed upright at the left, face down; nothing will be "
         "cut."},
        {[](MainWindowState& s) { s.CurrentEnvelopeType = PreviewFixture::kNo10; }, false,
         "No. 10 envelope on Letter, fed wide in the middle, face up; part of it will be cut."},
        {[](MainWindowState&) {}, true,
         "Address 1 x 2 5/8 labels on Letter, portrait; nothing will be cut."},
    };
    for (const auto& c : cases) {
        const MainWindowState saved = state;
        c.set(state);
        PrintPreviewDialog dialog(QStringLiteral("Are you sure?"),
                                  c.labels ? jobs.LabelsPreview() : jobs.EnvelopePreview());
        ASSERT_NE(dialog.lblPicture, nullptr);
        EXPECT_EQ(dialog.lblPicture->accessibleName(), QStringLiteral("Page to print"));
        EXPECT_EQ(dialog.lblPicture->accessibleDescription(), c.description);
        state = saved;
    }
}

// How the user answers the dialog once it is shown.
struct AnswerCase {
    const char* label;
    std::function<void(QDialog&)> answer;
    bool prints;
};

class AnswerTest : public PreviewFixture, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(AnswerTest, OnlyYesPrints) {
    const AnswerCase& c = GetParam();
    QtPrintConfirmation confirmation;
    PrintJobs jobs(state, printers, prompts, host, {}, &confirmation);
    for (const qint16 tab : {tabs::kEnvelopes, tabs::kLabels}) {
        state.CurrTab = tab;
        bool shown = false;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<PrintPreviewDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            shown = true;
            c.answer(*dialog);
        });
        jobs.PrintClick();
        EXPECT_TRUE(shown) << c.label;
    }
    EXPECT_EQ(printers.sink.jobs.size(), c.prints ? 2 : 0) << c.label;
    EXPECT_TRUE(prompts.all.isEmpty()) << c.label;
}

INSTANTIATE_TEST_SUITE_P(
    Answers, AnswerTest,
    ::testing::Values(
        AnswerCase{"Yes", [](QDialog& d) { static_cast<PrintPreviewDialog&>(d).cmdYes->click(); },
                   true},
        AnswerCase{"Enter takes the default",
                   [](QDialog& d) { QTest::keyClick(&d, Qt::Key_Return); }, true},
        AnswerCase{"No", [](QDialog& d) { static_cast<PrintPreviewDialog&>(d).cmdNo->click(); },
                   false},
        AnswerCase{"Esc", [](QDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); }, false},
        AnswerCase{"the close box", [](QDialog& d) { d.close(); }, false}));

TEST_F(PrintPreviewDialogTest, WithConfirmationOffPrintPrintsAtOnce) {
    state.ConfirmPrint = false;
    QtPrintConfirmation confirmation;
    PrintJobs jobs(state, printers, prompts, host, {}, &confirmation);
    jobs.PrintClick();
    EXPECT_EQ(printers.sink.jobs.size(), 1);
}

// Envelope, feed method, the warning line.
struct WarningCase {
    const char* label;
    EnvelopeType envelope;
    int feedMethod;
    QString warning;
};

class WarningTest : public PreviewFixture, public ::testing::WithParamInterface<WarningCase> {};

TEST_P(WarningTest, WhatFallsOffThePaperIsRedAndNamed) {
    const WarningCase& c = GetParam();
    state.CurrentEnvelopeType = c.envelope;
    state.FeedMethod = qint16(c.feedMethod);
    PrintJobs jobs(state, printers, prompts, host, {});
    PrintPreviewDialog dialog(QStringLiteral("Are you sure you want to print this envelope?"),
                              jobs.EnvelopePreview());
    EXPECT_EQ(dialog.lblWarning->text(), c.warning) << c.label;
    EXPECT_EQ(dialog.lblWarning->isVisibleTo(&dialog), !c.warning.isEmpty()) << c.label;
    EXPECT_EQ(RedPixels(dialog.Picture().Picture) > 0, !c.warning.isEmpty()) << c.label;
    EXPECT_TRUE(dialog.cmdYes->isEnabled()) << "the user may still print";
}

INSTANTIATE_TEST_SUITE_P(
    Envelopes, WarningTest,
    ::testing::Values(
        WarningCase{"No. 10 wide in the middle of Letter", PreviewFixture::kNo10, 4,
                    QStringLiteral("The envelope is wider than the printer's paper: 9.50 in on "
                                   "8.50 in paper. Will be cut: the return address (0.25 in past "
                                   "the left edge of the paper).")},
        WarningCase{"No. 10 upright on Letter", PreviewFixture::kNo10, 1, {}},
        WarningCase{"a small envelope wide in the middle", PreviewFixture::kSmall, 4, {}}));

// Pixels of the printable area's dashed line.
int PrintableEdgePixels(const QImage& picture) {
    int count = 0;
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            count += line[x] == qRgb(0x20, 0x80, 0x40) ? 1 : 0;
        }
    }
    return count;
}

// A label type, the address, the printer's printable area; what the warning line says (a
// part of it), or nothing.
struct LabelWarningCase {
    const char* label;
    LabelType type;
    QString address;
    std::optional<QRectF> printable;
    QString says;
};

void PrintTo(const LabelWarningCase& c, std::ostream* os) {
    *os << c.label;
}

// Columns, rows, top and left margins, height and width (inches).
LabelType Sheet(qint16 columns, qint16 rows, float top, float left, float height, float width) {
    return {4, QStringLiteral("Sheet"), columns, rows, top, left, height, width, 1.0f, 1.0f, false};
}

const QString kThreeLines = QStringLiteral("Bob Receiver\r\n2 Elm Street\r\nSpringfield, IL");
// Margins of 0.25 in all round on Letter.
const QRectF kQuarterInchMargins(360, 360, 11520, 15120);

class LabelWarningTest : public PreviewFixture,
                         public ::testing::WithParamInterface<LabelWarningCase> {};

TEST_P(LabelWarningTest, TextLeavingItsLabelOrThePrintableAreaIsRedAndNamed) {
    const LabelWarningCase& c = GetParam();
    state.CurrentLabelType = c.type;
    state.LabelAddress = c.address;
    state.LabelAddressFont = {QStringLiteral("Arial"), 0, 0, 12, 0, 0, 0};
    printers.printable = c.printable;
    PrintJobs jobs(state, printers, prompts, host, {});
    PrintPreviewDialog dialog(QStringLiteral("Are you sure you want to print labels?"),
                              jobs.LabelsPreview());
    const QString warning = dialog.lblWarning->text();
    if (c.says.isEmpty()) {
        EXPECT_EQ(warning, QString()) << c.label;
    } else {
        EXPECT_TRUE(warning.contains(c.says)) << c.label << ": " << warning.toStdString();
    }
    EXPECT_EQ(dialog.lblWarning->isVisibleTo(&dialog), !c.says.isEmpty()) << c.label;
    EXPECT_EQ(RedPixels(dialog.Picture().Picture) > 0, !c.says.isEmpty()) << c.label;
    // The printable area shows as a dashed line; a printer without one shows none.
    EXPECT_EQ(PrintableEdgePixels(dialog.Picture().Picture) > 0, c.printable.has_value())
        << c.label;
}

INSTANTIATE_TEST_SUITE_P(
    Labels, LabelWarningTest,
    ::testing::Values(
        LabelWarningCase{"three lines fit a 1 in label",
                         Sheet(3, 10, 0.5f, 0.3f, 1, 2.625f),
                         kThreeLines,
                         kQuarterInchMargins,
                         {}},
        LabelWarningCase{"the third line of a 1/2 in label prints on the label below",
                         Sheet(4, 20, 0.5f, 0.3f, 0.5f, 1.75f), kThreeLines, std::nullopt,
                         QStringLiteral("Will be cut: line 3 of the label runs ")},
        LabelWarningCase{"the third line of a 1/2 in label prints on the label below",
                         Sheet(4, 20, 0.5f, 0.3f, 0.5f, 1.75f), kThreeLines, std::nullopt,
                         QStringLiteral(" in into the label below.")},
        LabelWarningCase{"a long line runs into the next label",
                         Sheet(3, 10, 0.5f, 0.1875f, 1, 2.625f),
                         QStringLiteral("Ann\r\n17 Tuckton Way, Tuckton W, Buckinghamshire"),
                         std::nullopt, QStringLiteral("line 2 of the label runs ")},
        LabelWarningCase{"a first column 0.1 in from the edge starts outside the printable area",
                         Sheet(3, 7, 0.5f, 0.1f, 1.375f, 2.75f), kThreeLines, kQuarterInchMargins,
                         QStringLiteral("line 1 of the label runs 0.15 in past the left edge of "
                                        "the printable area")},
        LabelWarningCase{"a grid longer than the paper", Sheet(3, 11, 0.5f, 0.1875f, 1, 2.625f),
                         QStringLiteral("Ann"), std::nullopt,
                         QStringLiteral("The sheet's labels run 0.50 in past the bottom edge of "
                                        "the paper.")}));

} // namespace
