// The page surface and the built-in "Save as PDF" destination, without CUPS: what is drawn
// in twips must come out of the PDF at those places, on the right paper and pages.
#include "print/pdf/PdfPagePrinter.h"

#include "PdfOutputReader.h"
#include "print/PrintError.h"
#include "print/pdf/PdfFolderSink.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <sys/stat.h>

namespace {

constexpr double kTwipsPerPoint = 20.0;
constexpr double kTolerancePoints = 0.5;
// A POSTNET bar is 1.08 pt wide and postal readers allow 0.36 pt either way; the PDF is read
// back at 1/8 pt a pixel, so a bar is held to a little more than a pixel.
constexpr double kBarTolerancePoints = 0.15;

double Pt(double twips) {
    return twips / kTwipsPerPoint;
}

class PdfPagePrinterTest : public ::testing::Test {
protected:
    QStringList SavedFiles() const {
        return QDir(dir.path()).entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name);
    }

    QTemporaryDir dir;
    PdfFolderSink sink{dir.path()};
    PdfPagePrinter printer{&sink};
};

struct TextCase {
    const char* face;
    double points;
    int orientation;
    float x;
    float y;
};

void PrintTo(const TextCase& c, std::ostream* os) {
    *os << c.face << " " << c.points << "pt at " << c.x << "," << c.y;
}

class TextPlacement : public PdfPagePrinterTest, public ::testing::WithParamInterface<TextCase> {};

TEST_P(TextPlacement, EachLineStartsWithItsTopLeftAtTheCurrentPosition) {
    const TextCase c = GetParam();
    printer.SetOrientation(c.orientation);
    printer.SetScaleMode(Printer::kScaleTwips);
    printer.SetFontName(QString::fromLatin1(c.face));
    printer.SetFontSize(c.points);
    printer.SetFontBold(true);
    const float lineHeight = printer.TextHeight(QString());
    // Three lines stacked by TextHeight, the middle one empty, as the jobs print them.
    float y = c.y;
    for (const QString& line :
         {QStringLiteral("Springfield"), QString(), QStringLiteral("62704")}) {
        printer.SetCurrentX(c.x);
        printer.SetCurrentY(y);
        printer.Print(line);
        y += printer.TextHeight(line);
    }
    printer.EndDoc();

    const auto words = PdfOutputReader::ReadWords(sink.LastSavedPath());
    ASSERT_EQ(words.size(), 2);
    EXPECT_EQ(words[0].text, QStringLiteral("Springfield"));
    EXPECT_EQ(words[1].text, QStringLiteral("62704"));
    EXPECT_NEAR(words[0].box.left(), Pt(c.x), kTolerancePoints);
    EXPECT_NEAR(words[0].box.top(), Pt(c.y), kTolerancePoints);
    EXPECT_NEAR(words[1].box.left(), Pt(c.x), kTolerancePoints);
    EXPECT_NEAR(words[1].box.top(), Pt(c.y + 2 * lineHeight), kTolerancePoints);
    // A line is about 1.15 em high in these faces.
    EXPECT_NEAR(lineHeight, c.points * kTwipsPerPoint * 1.15, c.points * kTwipsPerPoint * 0.1);
}

INSTANTIATE_TEST_SUITE_P(
    FacesSizesOrientations, TextPlacement,
    ::testing::Values(TextCase{"Arial", 12, Printer::kPortrait, 1800, 360},
                      TextCase{"Times New Roman", 10, Printer::kPortrait, 4140, 3600},
                      TextCase{"Courier New", 14, Printer::kLandscape, 8280, 6030},
                      TextCase{"MS Sans Serif", 8, Printer::kLandscape, 14000.5f, 11000.25f}),
    [](const ::testing::TestParamInfo<TextCase>& info) {
        std::string name = info.param.face;
        std::erase(name, ' ');
        return name + std::to_string(int(info.param.points)) +
               (info.param.orientation == Printer::kLandscape ? "Landscape" : "Portrait");
    });

TEST_F(PdfPagePrinterTest, BoxesAreSolidBlackRectanglesAtTheirTwips) {
    // A full and a half bar of a barcode and a larger box.
    const QList<QRectF> boxes = {QRectF(QPointF(1440, 1440), QPointF(1461.6, 1605.6)),
                                 QRectF(QPointF(1505, 1548), QPointF(1526.6, 1605.6)),
                                 QRectF(QPointF(2880, 1440), QPointF(4320, 2160))};
    printer.SetFillStyle(Printer::kFillSolid);
    printer.SetDrawWidth(1);
    for (const QRectF& box : boxes) {
        // Corners given in either order make the same box.
        printer.Line(float(box.right()), float(box.bottom()), float(box.left()), float(box.top()));
    }
    printer.EndDoc();

    const auto shapes =
        PdfOutputReader::DarkShapes(sink.LastSavedPath(), 1, QRectF(36, 36, 252, 108));
    ASSERT_EQ(shapes.size(), boxes.size());
    for (int i = 0; i < boxes.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(shapes[i].left(), Pt(boxes[i].left()), kBarTolerancePoints);
        EXPECT_NEAR(shapes[i].right(), Pt(boxes[i].right()), kBarTolerancePoints);
        EXPECT_NEAR(shapes[i].top(), Pt(boxes[i].top()), kBarTolerancePoints);
        EXPECT_NEAR(shapes[i].bottom(), Pt(boxes[i].bottom()), kBarTolerancePoints);
    }
}

struct PaperCase {
    QPageSize::PageSizeId paper;
    int orientation;
    int width;  // twips
    int height; // twips
};

void PrintTo(const PaperCase& c, std::ostream* os) {
    *os << c.width << "x" << c.height;
}

class PaperAndOrientation : public PdfPagePrinterTest,
                            public ::testing::WithParamInterface<PaperCase> {};

TEST_P(PaperAndOrientation, WidthAndHeightFollowTheOrientationAndMatchThePdfPage) {
    const PaperCase c = GetParam();
    printer.SetDestination(&sink, QPageSize(c.paper));
    printer.SetOrientation(c.orientation);
    EXPECT_EQ(printer.Width(), c.width);
    EXPECT_EQ(printer.Height(), c.height);
    // A mark in the far corner must still be on the page.
    printer.Line(float(c.width - 144), float(c.height - 144), float(c.width - 72),
                 float(c.height - 72));
    printer.EndDoc();

    const auto facts = PdfOutputReader::ReadFacts(sink.LastSavedPath());
    ASSERT_EQ(facts.pageSizes.size(), 1);
    EXPECT_NEAR(facts.pageSizes[0].width(), Pt(c.width), kTolerancePoints);
    EXPECT_NEAR(facts.pageSizes[0].height(), Pt(c.height), kTolerancePoints);
    const QRectF corner(Pt(c.width) - 10, Pt(c.height) - 10, 10, 10);
    const auto shapes = PdfOutputReader::DarkShapes(sink.LastSavedPath(), 1, corner);
    ASSERT_EQ(shapes.size(), 1);
    EXPECT_NEAR(shapes[0].left(), Pt(c.width - 144), kTolerancePoints);
    EXPECT_NEAR(shapes[0].bottom(), Pt(c.height - 72), kTolerancePoints);
}

INSTANTIATE_TEST_SUITE_P(
    Papers, PaperAndOrientation,
    ::testing::Values(PaperCase{QPageSize::Letter, Printer::kPortrait, 12240, 15840},
                      PaperCase{QPageSize::Letter, Printer::kLandscape, 15840, 12240},
                      PaperCase{QPageSize::A4, Printer::kPortrait, 11906, 16838},
                      PaperCase{QPageSize::A4, Printer::kLandscape, 16838, 11906}),
    [](const ::testing::TestParamInfo<PaperCase>& info) {
        return QPageSize(info.param.paper).key().toStdString() +
               (info.param.orientation == Printer::kLandscape ? "Landscape" : "Portrait");
    });

TEST_F(PdfPagePrinterTest, AnOrientationSetBetweenPagesTurnsTheNextPage) {
    printer.Print(QStringLiteral("Upright"));
    printer.SetOrientation(Printer::kLandscape);
    printer.NewPage();
    printer.Print(QStringLiteral("Wide"));
    printer.EndDoc();

    const auto facts = PdfOutputReader::ReadFacts(sink.LastSavedPath());
    ASSERT_EQ(facts.pageSizes.size(), 2);
    EXPECT_EQ(facts.pageSizes[0], QSizeF(612, 792));
    EXPECT_EQ(facts.pageSizes[1], QSizeF(792, 612));
}

// An error ends a job without EndDoc; whatever it drew must never reach paper, not even when
// the printer itself goes (the next job's clean start on both routes is in
// DocumentBoundariesTest).
TEST_F(PdfPagePrinterTest, AnUnfinishedDocumentIsNeverSavedWhenThePrinterGoes) {
    {
        PdfPagePrinter doomed(&sink);
        doomed.Print(QStringLiteral("Halfdrawn"));
    }
    printer.Print(QStringLiteral("Halfdrawn"));
    printer.DiscardDocument();
    printer.EndDoc();
    EXPECT_TRUE(SavedFiles().isEmpty());
}

TEST_F(PdfPagePrinterTest, SavedFilesAreNamedByTheirTitleAndNeverOverwritten) {
    printer.SetDocumentName(QStringLiteral("Envelope: 10/12"));
    QStringList paths;
    for (int i = 0; i < 3; ++i) {
        printer.Print(QStringLiteral("Copy%1").arg(i));
        printer.EndDoc();
        paths.append(sink.LastSavedPath());
    }
    EXPECT_EQ(SavedFiles().size(), 3);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(paths.count(paths[i]), 1);
        EXPECT_TRUE(QFileInfo(paths[i]).fileName().startsWith(QStringLiteral("Envelope_ 10_12 ")));
        EXPECT_EQ(PdfOutputReader::AllText(paths[i]), QStringLiteral("Copy%1").arg(i));
    }
}

TEST_F(PdfPagePrinterTest, SavedFilesAndTheFoldersMadeForThemAreTheUsersAlone) {
    const mode_t previous = ::umask(022); // a common umask, which would leave them readable
    const QString documents = dir.filePath(QStringLiteral("Documents"));
    PdfFolderSink nested(documents + QStringLiteral("/Plimbo"));
    printer.SetDestination(&nested, QPageSize(QPageSize::Letter));
    printer.Print(QStringLiteral("Ann Sender"));
    printer.EndDoc();
    ::umask(previous);
    const auto owner = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    const auto ownerFolder = owner | QFileDevice::ExeOwner;
    const auto user = QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser;
    ASSERT_FALSE(nested.LastSavedPath().isEmpty());
    EXPECT_EQ(QFile::permissions(nested.LastSavedPath()) & ~user, owner);
    EXPECT_EQ(QFile::permissions(nested.Folder()) & ~user, ownerFolder);
    EXPECT_EQ(QFile::permissions(documents) & ~user, ownerFolder);
}

// Records the files it is told of.
class RecordingNotifier : public SavedFileNotifier {
public:
    void FileSaved(const QString& path) override { saved.append(path); }
    QStringList saved;
};

TEST_F(PdfPagePrinterTest, EachSavedFileIsToldOfOnceAndAFailedSaveNever) {
    RecordingNotifier notifier;
    sink.SetNotifier(&notifier);
    printer.Print(QStringLiteral("Ann Sender"));
    EXPECT_TRUE(notifier.saved.isEmpty()) << "nothing is saved before the document ends";
    printer.EndDoc();
    ASSERT_EQ(notifier.saved, QStringList{sink.LastSavedPath()});
    EXPECT_TRUE(QFileInfo::exists(notifier.saved.first()));

    PdfFolderSink blocked(dir.filePath(QStringLiteral("file")));
    blocked.SetNotifier(&notifier);
    QFile blocker(dir.filePath(QStringLiteral("file")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly)); // a file where the folder should be
    blocker.close();
    printer.SetDestination(&blocked, QPageSize(QPageSize::Letter));
    printer.Print(QStringLiteral("Ann Sender"));
    EXPECT_THROW(printer.EndDoc(), PrintError);
    EXPECT_EQ(notifier.saved.size(), 1);
}

TEST_F(PdfPagePrinterTest, TheDefaultFolderIsPlimboInTheDocumentsFolder) {
    EXPECT_TRUE(PdfFolderSink::DefaultFolder().endsWith(QStringLiteral("/Plimbo")));
    EXPECT_NE(PdfFolderSink::DefaultFolder(), QStringLiteral("/Plimbo"));
}

TEST_F(PdfPagePrinterTest, ASaveThatFailsIsReportedAndLeavesNoFile) {
    PdfFolderSink blocked(dir.filePath(QStringLiteral("file")));
    QFile blocker(dir.filePath(QStringLiteral("file")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly)); // a file where the folder should be
    blocker.close();
    printer.SetDestination(&blocked, QPageSize(QPageSize::Letter));
    printer.Print(QStringLiteral("Lost"));
    EXPECT_THROW(printer.EndDoc(), PrintError);
    EXPECT_FALSE(printer.HasOpenDocument());
    EXPECT_TRUE(blocked.LastSavedPath().isEmpty());
}

TEST_F(PdfPagePrinterTest, EachFaceIsEmbeddedOnceHoweverOftenItIsUsed) {
    for (int i = 0; i < 60; ++i) {
        printer.SetFontName(i % 2 ? QStringLiteral("Arial") : QStringLiteral("MS Sans Serif"));
        printer.SetCurrentX(720);
        printer.SetCurrentY(float(720 + (i % 40) * 300));
        printer.Print(QStringLiteral("Line %1").arg(i));
        if (i % 40 == 39) {
            printer.NewPage();
        }
    }
    printer.EndDoc();
    // Arial is drawn as its metric twin, and the old "MS Sans Serif" resolves to the same.
    EXPECT_EQ(PdfOutputReader::EmbeddedFonts(sink.LastSavedPath()),
              QStringList{QStringLiteral("LiberationSans")});
}

// The list runs measure lines before drawing them and again after: the widths must follow the
// font and agree before and after the document opens.
TEST_F(PdfPagePrinterTest, TextWidthsFollowTheFontBeforeAndAfterTheDocumentOpens) {
    const QString text = QStringLiteral("Tuckton W, Buckinghamshire");
    printer.SetFontName(QStringLiteral("Arial"));
    printer.SetFontSize(10);
    const float small = printer.TextWidth(text);
    printer.SetFontSize(20);
    const float large = printer.TextWidth(text);
    EXPECT_NEAR(large, 2 * small, small * 0.02);
    printer.SetFontBold(true);
    EXPECT_GT(printer.TextWidth(text), large);
    printer.SetFontBold(false);
    printer.SetCurrentX(0);
    printer.SetCurrentY(0);
    printer.Print(text); // opens the document
    EXPECT_NEAR(printer.TextWidth(text), large, 0.5);
    printer.SetFontSize(10);
    EXPECT_NEAR(printer.TextWidth(text), small, 0.5);
    EXPECT_EQ(printer.TextWidth(QString()), 0);
}

TEST_F(PdfPagePrinterTest, ValuesNoPrinterTakesAreErrors) {
    EXPECT_THROW(printer.SetOrientation(3), PrintError);
    EXPECT_THROW(printer.SetFontSize(0), PrintError);
    EXPECT_THROW(printer.SetScaleMode(3), PrintError);
    EXPECT_EQ(printer.Orientation(), Printer::kPortrait);
    PdfPagePrinter nowhere;
    nowhere.Print(QStringLiteral("Lost"));
    EXPECT_THROW(nowhere.EndDoc(), PrintError);
}

} // namespace
