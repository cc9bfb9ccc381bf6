// Every window of the program at the screen's resolution (ctest runs this at 96 and at 144
// dots per inch): the twips the windows are laid out in turn into the screen's pixels, and
// no control overlaps another or is cut off by the edge of what holds it.
#include "LayoutFaults.h"
#include "MainWindowFixture.h"
#include "PreviewFixture.h"
#include "controls/ZEPMultiLineBox.h"
#include "store/basEnvelope.h"
#include "store/basFavorites.h"
#include "store/basLabel.h"
#include "ui/DialogLayout.h"
#include "ui/FontChooserDialog.h"
#include "ui/PrintPreviewDialog.h"
#include "ui/TwipsLayout.h"
#include "ui/frmAbout.h"
#include "ui/frmBarcode.h"
#include "ui/frmEnvelope.h"
#include "ui/frmFavorites.h"
#include "ui/frmLabel.h"

#include <QLabel>
#include <QTemporaryDir>
#include <functional>
#include <memory>

namespace {

std::string Lines(const QStringList& lines) {
    return lines.join(QLatin1Char('\n')).toStdString();
}

TEST(TwipsConversion, TwipsBecomeThePixelsOfTheScreensResolution) {
    QWidget reference;
    const int dpi = reference.logicalDpiX();
    ASSERT_EQ(reference.logicalDpiY(), dpi);
    // Twips, then the pixels they take at 96 and at 144 dots per inch; halves round up.
    const struct {
        double twips;
        int at96, at144;
    } cases[] = {
        {1440, 96, 144}, {15, 1, 2}, {7, 0, 1},        {8, 1, 1},
        {120, 8, 12},    {0, 0, 0},  {4725, 315, 473}, {1215, 81, 122},
    };
    ASSERT_TRUE(dpi == 96 || dpi == 144) << dpi;
    const DialogLayout dialog(reference);
    const TwipsLayout window(reference);
    for (const auto& c : cases) {
        const int pixels = dpi == 96 ? c.at96 : c.at144;
        EXPECT_EQ(dialog.X(c.twips), pixels) << c.twips;
        EXPECT_EQ(dialog.Y(c.twips), pixels) << c.twips;
        EXPECT_EQ(window.Px(c.twips), pixels) << c.twips;
    }
    EXPECT_EQ(dialog.Rect(120, 240, 1200, 330),
              dpi == 96 ? QRect(8, 16, 80, 22) : QRect(12, 24, 120, 33));
    EXPECT_DOUBLE_EQ(dialog.TwipsX(10), dpi == 96 ? 150 : 100);
    EXPECT_DOUBLE_EQ(window.Twips(10), dpi == 96 ? 150 : 100);
}

TEST(LayoutFaults, FindsOverlapsAndOverhangsButNotHiddenControlsOrPagesUnderneath) {
    QWidget window;
    window.resize(200, 100);
    auto* a = new QLabel(QStringLiteral("A"), &window);
    a->setGeometry(0, 0, 50, 20);
    auto* b = new QLabel(QStringLiteral("B"), &window);
    b->setGeometry(49, 19, 50, 20); // one pixel over A's corner
    auto* wide = new QWidget(&window);
    wide->setObjectName(QStringLiteral("wide"));
    wide->setGeometry(150, 0, 51, 20); // one pixel past the right edge
    auto* hidden = new QWidget(&window);
    hidden->setGeometry(0, 0, 200, 100);
    hidden->hide();
    // Two pages on one spot: the disabled one lies underneath, and its controls are not seen.
    auto* top = new QWidget(&window);
    top->setGeometry(0, 50, 100, 50);
    auto* under = new QWidget(&window);
    under->setGeometry(0, 50, 100, 50);
    under->setEnabled(false);
    (new QWidget(under))->setGeometry(90, 40, 20, 20);
    auto* inner = new QWidget(top);
    inner->setObjectName(QStringLiteral("inner"));
    inner->setGeometry(0, 0, 100, 51);
    window.show();

    EXPECT_EQ(LayoutFaults(window),
              (QStringList{"QLabel \"A\" (0,0 50x20) overlaps QLabel \"B\" (49,19 50x20)",
                           "wide (150,0 51x20) reaches past its parent (200x100)",
                           "QWidget > inner (0,0 100x51) reaches past its parent (100x50)"}));
    b->move(50, 19);
    wide->resize(50, 20);
    inner->resize(100, 50);
    EXPECT_EQ(LayoutFaults(window), QStringList());
}

using MainWindowLayout = MainWindowFixture;

TEST_F(MainWindowLayout, NoControlOfAnyPageOverlapsAnotherOrIsCutOff) {
    frmMain& w = Open();
    w.show();
    for (int page = 1; page <= 3; ++page) {
        SCOPED_TRACE(page);
        EXPECT_EQ(Lines(LayoutFaults(w)), "");
        w.CyclePage(1);
    }
}

class DialogLayoutTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    FakeUserPrompts prompts;
    FakeShell shell;
    basFavorites favorites{dir.filePath("ZEPFavorites.dat"), prompts};
    basEnvelope envelopes{dir.filePath("ZEPEnvelope.dat"), prompts};
    basLabel labels{dir.filePath("ZEPLabel.dat"), prompts};
    ZEPMultiLineBox mainAddress;
};

// Each dialog is as large as its size in twips on this screen (0: it lays itself out).
TEST_F(DialogLayoutTest, EachDialogKeepsItsSizeInTwipsAndNoControlOverlapsOrIsCutOff) {
    const struct {
        const char* what;
        std::function<std::unique_ptr<QWidget>()> make;
        QSize twips;
    } dialogs[] = {
        {"favorites",
         [&] { return std::make_unique<frmFavorites>(favorites, prompts, &mainAddress); },
         {6120, 4590}},
        {"about", [&] { return std::make_unique<frmAbout>(shell, prompts); }, {4725, 2835}},
        {"font chooser", [] { return std::make_unique<FontChooserDialog>(); }, {}},
        {"envelope type",
         [&] { return std::make_unique<frmEnvelope>(envelopes, prompts, shell); },
         {6405, 3375}},
        {"label type",
         [&] { return std::make_unique<frmLabel>(labels, prompts, shell); },
         {6660, 2760}},
        {"barcode",
         [&] { return std::make_unique<frmBarcode>(BarcodeSettings(), prompts); },
         {6525, 3000}},
    };
    for (const auto& d : dialogs) {
        SCOPED_TRACE(d.what);
        std::unique_ptr<QWidget> dialog = d.make();
        dialog->show();
        EXPECT_EQ(Lines(LayoutFaults(*dialog)), "");
        if (!d.twips.isEmpty()) {
            const double dpi = dialog->logicalDpiX();
            EXPECT_EQ(dialog->size(), QSize(qRound(d.twips.width() * dpi / 1440),
                                            qRound(d.twips.height() * dpi / 1440)));
        }
        dialog->hide();
    }
}

using PreviewLayout = PreviewFixture;

TEST_F(PreviewLayout, TheConfirmationsPictureQuestionAndButtonsStandApart) {
    PrintJobs jobs(state, printers, prompts, host, {});
    for (const bool labels : {false, true}) {
        SCOPED_TRACE(labels ? "labels" : "envelope");
        PrintPreviewDialog dialog(QStringLiteral("Are you sure you want to print labels?"),
                                  labels ? jobs.LabelsPreview() : jobs.EnvelopePreview());
        dialog.show();
        EXPECT_EQ(Lines(LayoutFaults(dialog)), "");
    }
    // A job that cannot print: its reason, on one line, and OK.
    state.EnvelopePrinter.clear();
    PrintPreviewDialog refusal(QStringLiteral("Are you sure you want to print this envelope?"),
                               jobs.EnvelopePreview());
    refusal.show();
    EXPECT_EQ(Lines(LayoutFaults(refusal)), "");
    ASSERT_NE(refusal.lblReason, nullptr);
    EXPECT_LE(refusal.lblReason->fontMetrics().horizontalAdvance(refusal.lblReason->text()),
              refusal.lblReason->contentsRect().width());
}

} // namespace
