// A data file with nothing in it to lose is rewritten at the save like a new file, so the
// question about it comes once, not at every start; a file that held records stays guarded.
#include "StoreTestFiles.h"
#include "store/basEnvelope.h"
#include "store/basFavorites.h"
#include "store/basLabel.h"
#include "support/FakeUserPrompts.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Loads the store at path and saves it unchanged; false when the save failed.
using LoadAndSave = bool (*)(const QString& path, UserPrompts& prompts);

bool Envelopes(const QString& path, UserPrompts& prompts) {
    basEnvelope store(path, prompts);
    store.LoadEnvelopeTypes();
    return store.SaveEnvelopeTypes();
}
bool Labels(const QString& path, UserPrompts& prompts) {
    basLabel store(path, prompts);
    store.LoadLabelTypes();
    return store.SaveLabelTypes();
}
bool Favorites(const QString& path, UserPrompts& prompts) {
    basFavorites store(path, prompts);
    store.LoadFavorites();
    return store.SaveFavorites();
}

struct StoreCase {
    const char* name;
    LoadAndSave loadAndSave;
    QByteArray record; // one line of a record, for the guarded cases
};

void PrintTo(const StoreCase& store, std::ostream* out) {
    *out << store.name;
}

class EmptyFileTest : public ::testing::TestWithParam<StoreCase> {
protected:
    QString Path() const { return dir.filePath(QStringLiteral("data.dat")); }

    QTemporaryDir dir;
    FakeUserPrompts prompts;
};

TEST_P(EmptyFileTest, AFileWithNothingToLoseIsRewrittenAndAskedAboutOnce) {
    const QByteArray empties[] = {"",        "\r\n\r\n",        "  \r\n",
                                  "\"2.1\"", "\"2.1\"\r\n\r\n", "\"1.0\"\r\n \r\n"};
    for (const int answer : {UserPrompts::kYes, UserPrompts::kNo}) {
        for (const QByteArray& empty : empties) {
            SCOPED_TRACE(empty.toStdString() + (answer == UserPrompts::kYes ? " yes" : " no"));
            WriteBytes(Path(), empty);
            prompts = FakeUserPrompts();
            prompts.Answer({answer});

            EXPECT_TRUE(GetParam().loadAndSave(Path(), prompts));
            EXPECT_EQ(ReadBytes(Path()), QByteArray("\"2.1\"\r\n"));
            EXPECT_FALSE(QFile::exists(Path() + QStringLiteral(".bak")));
            const qsizetype asked = prompts.questions.size();

            EXPECT_TRUE(GetParam().loadAndSave(Path(), prompts));
            EXPECT_EQ(prompts.questions.size(), asked) << "asked again at the next start";
        }
    }
}

// A file that holds a record after its version line is not rewritten unchanged, however
// damaged it is.
TEST_P(EmptyFileTest, AFileThatHeldRecordsStaysGuarded) {
    // A lone CR ends a line for the reader, so what follows it is no part of the first.
    const QByteArray guarded[] = {"\"2.1\"\r\n" + GetParam().record + "\"",
                                  "\"2.1\"x\r\n" + GetParam().record, "\"2.1\"\r\"Kept"};
    for (const QByteArray& content : guarded) {
        SCOPED_TRACE(content.toStdString());
        WriteBytes(Path(), content);
        prompts = FakeUserPrompts();
        prompts.Answer({UserPrompts::kNo});
        EXPECT_TRUE(GetParam().loadAndSave(Path(), prompts));
        EXPECT_EQ(ReadBytes(Path()), content);
    }
}

INSTANTIATE_TEST_SUITE_P(
    EachStore, EmptyFileTest,
    ::testing::Values(StoreCase{"Envelopes", &Envelopes,
                                "\"Monarch\",3.875,7.5,3.5,2,0.25,0.25\r\n"},
                      StoreCase{"Labels", &Labels, "\"Address 30\",3,10,0.5,0.1875,1,2.75,1,1\r\n"},
                      StoreCase{"Favorites", &Favorites, "\"Ann Lee\\n1 Elm St\"\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
