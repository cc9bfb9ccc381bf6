// Lines laid out once per font and drawn again from their glyph runs: each line must still
// come out in its own font, colour, decoration and place, with its text in the PDF.
#include "print/pdf/GlyphRunCache.h"

#include "PdfOutputReader.h"
#include "print/pdf/PdfFolderSink.h"
#include "print/pdf/PdfPagePrinter.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class GlyphRunCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        writer.setResolution(1440);
        cache.Reset(&writer);
        arial.setPointSizeF(10);
    }

    QBuffer buffer;
    QPdfWriter writer{&buffer};
    GlyphRunCache cache;
    QFont arial{QStringLiteral("Arial")};
};

// The runs of a line that was asked for before (the first time gives none).
const QList<QGlyphRun>& Repeated(GlyphRunCache& cache, const QFont& font, const QString& text) {
    cache.RunsIfRepeated(font, text);
    const QList<QGlyphRun>* runs = cache.RunsIfRepeated(font, text);
    static const QList<QGlyphRun> kNone;
    return runs != nullptr ? *runs : kNone;
}

TEST_F(GlyphRunCacheTest, ALineIsLaidOutOnceItRepeatsOncePerFontAndDevice) {
    const QString line = QStringLiteral("Springfield, IL 62704");
    EXPECT_EQ(cache.RunsIfRepeated(arial, line), nullptr); // first time: drawn as text
    EXPECT_EQ(cache.Layouts(), 0);
    ASSERT_NE(cache.RunsIfRepeated(arial, line), nullptr);
    EXPECT_FALSE(cache.RunsIfRepeated(arial, line)->isEmpty());
    EXPECT_EQ(cache.Layouts(), 1);

    QFont bold = arial;
    bold.setBold(true);
    QFont underlined = arial;
    underlined.setUnderline(true);
    EXPECT_EQ(cache.RunsIfRepeated(bold, line), nullptr); // another font: seen anew
    Repeated(cache, bold, line);
    EXPECT_EQ(cache.Layouts(), 2);
    ASSERT_FALSE(Repeated(cache, underlined, line).isEmpty());
    EXPECT_TRUE(cache.RunsIfRepeated(underlined, line)->first().underline());
    EXPECT_FALSE(cache.RunsIfRepeated(arial, line)->first().underline());
    EXPECT_EQ(cache.Layouts(), 3); // back to Arial: nothing laid out again

    cache.Reset(&writer);
    EXPECT_EQ(cache.RunsIfRepeated(arial, line), nullptr);
    EXPECT_TRUE(Repeated(cache, arial, QString()).isEmpty());
}

TEST_F(GlyphRunCacheTest, RunsStandWithTheLinesTopLeftCornerAtTheOrigin) {
    const QList<QGlyphRun> runs = Repeated(cache, arial, QStringLiteral("Ann"));
    ASSERT_EQ(runs.size(), 1);
    const QFontMetricsF metrics(arial, &writer);
    EXPECT_NEAR(runs.first().positions().first().x(), 0.0, 1.0);
    EXPECT_NEAR(runs.first().positions().first().y(), metrics.ascent(), 1.0);
    EXPECT_DOUBLE_EQ(cache.MetricsOf(arial).ascent, metrics.ascent());
    EXPECT_DOUBLE_EQ(cache.MetricsOf(arial).lineSpacing, metrics.lineSpacing());
}

TEST_F(GlyphRunCacheTest, AFontsLinesAreDroppedPastTheLimitAndLaidOutAgain) {
    for (qsizetype i = 0; i <= GlyphRunCache::kMaxLinesPerFont; ++i) {
        Repeated(cache, arial, QString::number(i));
    }
    const qsizetype layouts = cache.Layouts();
    Repeated(cache, arial, QStringLiteral("0"));
    EXPECT_EQ(cache.Layouts(), layouts + 1);
}

TEST(PdfPagePrinterGlyphRuns, ARepeatedLineKeepsEachFontAndEveryCopyIsText) {
    QTemporaryDir dir;
    PdfFolderSink sink(dir.path());
    PdfPagePrinter printer(&sink);
    printer.SetScaleMode(Printer::kScaleTwips);
    // The same line in a small and then a large bold face, over and over.
    for (int i = 0; i < 20; ++i) {
        const bool large = i % 2 == 1;
        printer.SetFontName(large ? QStringLiteral("Times New Roman") : QStringLiteral("Arial"));
        printer.SetFontSize(large ? 20 : 10);
        printer.SetFontBold(large);
        printer.SetCurrentX(720);
        printer.SetCurrentY(float(720 + i * 700));
        printer.Print(QStringLiteral("Same Line"));
    }
    printer.EndDoc();

    const auto words = PdfOutputReader::ReadWords(sink.LastSavedPath());
    ASSERT_EQ(words.size(), 40);
    for (int i = 0; i < 20; ++i) {
        const auto& word = words[2 * i];
        EXPECT_EQ(word.text, QStringLiteral("Same"));
        EXPECT_NEAR(word.box.top(), (720 + i * 700) / 20.0, 0.5) << i;
        // Twice the size, twice the height.
        EXPECT_NEAR(word.box.height(),
                    i % 2 == 1 ? 2 * words[0].box.height() : words[0].box.height(), 1.0)
            << i;
    }
    EXPECT_EQ(PdfOutputReader::EmbeddedFonts(sink.LastSavedPath()).size(), 2);
}

} // namespace
