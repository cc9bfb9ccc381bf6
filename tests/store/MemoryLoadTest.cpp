// A store read from bytes in memory is the store read from a file that holds them: the same
// questions and messages, the same records, and what its save would write is what the save
// of the file-read store does write (or leaves alone), backup and all.
#include "StoreTestFiles.h"
#include "store/RecordNumbers.h"
#include "store/basEnvelope.h"
#include "store/basFavorites.h"
#include "store/basLabel.h"
#include "support/FakeUserPrompts.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>

namespace {

using Bytes = std::optional<QByteArray>; // nothing: no file

// What one load shows: the records as text, and (memory) the planned write.
struct Seen {
    QStringList records;
    std::optional<SyncedFile::StoreWrite> plan;
};

QString Number(float value) {
    return basRecordNumbers::FormatSingle(value);
}

QStringList Records(const basEnvelope& store) {
    QStringList out;
    for (const EnvelopeType& t : store.EnvelopeTypes().mid(1)) {
        out.append(QStringList{t.Name, Number(t.Height), Number(t.Width), Number(t.DeliveryLeft),
                               Number(t.DeliveryTop), Number(t.ReturnLeft), Number(t.ReturnTop)}
                       .join(u'|'));
    }
    return out;
}

QStringList Records(const basLabel& store) {
    QStringList out;
    for (const LabelType& t : store.LabelTypes().mid(1)) {
        out.append(QStringList{t.Name, QString::number(t.Columns), QString::number(t.Rows),
                               Number(t.TopMargin), Number(t.LeftMargin), Number(t.Height),
                               Number(t.Width), Number(t.StartColumn), Number(t.StartRow)}
                       .join(u'|'));
    }
    return out;
}

QStringList Records(const basFavorites& store) {
    return store.Favorites();
}

// Reads the file at path (saving it unchanged when save is set), or bytes from memory.
template <class Store, void (Store::*Load)(), void (Store::*LoadBytes)(const Bytes&),
          bool (Store::*Save)()>
Seen Through(const QString& path, FakeUserPrompts& prompts, const Bytes* memory) {
    Store store(path, prompts);
    if (memory) {
        (store.*LoadBytes)(*memory);
        return {Records(store), store.PlannedWrite()};
    }
    (store.*Load)();
    Seen seen{Records(store), std::nullopt};
    EXPECT_TRUE((store.*Save)());
    return seen;
}

using Reading = Seen (*)(const QString& path, FakeUserPrompts& prompts, const Bytes* memory);

struct StoreCase {
    const char* name;
    Reading reading;
    QByteArray record; // one well-formed record line
};

void PrintTo(const StoreCase& store, std::ostream* out) {
    *out << store.name;
}

class MemoryLoadTest : public ::testing::TestWithParam<StoreCase> {};

TEST_P(MemoryLoadTest, BytesReadAsTheFileHoldingThemAndThePlannedWriteIsTheSave) {
    const QByteArray record = GetParam().record;
    struct Case {
        const char* what;
        Bytes bytes;
        int answer;
    };
    const Case cases[] = {
        {"no file", std::nullopt, UserPrompts::kYes},
        {"empty file", QByteArray(), UserPrompts::kNo},
        {"version only", QByteArray("\"2.1\"\r\n"), UserPrompts::kNo},
        {"two records", "\"2.1\"\r\n" + record + record, UserPrompts::kNo},
        {"not the form a save writes", "\"2.1\"\n " + record.trimmed() + "\n", UserPrompts::kNo},
        {"damaged, No", "\"2.1\"\r\n" + record + "\"x\"y\r\n" + record, UserPrompts::kNo},
        {"damaged, Yes", "\"2.1\"\r\n" + record + "\"x\"y\r\n" + record, UserPrompts::kYes},
        {"unterminated", "\"2.1\"\r\n" + record + "\"Open", UserPrompts::kYes},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("data.dat"));

        FakeUserPrompts memoryPrompts;
        memoryPrompts.Answer({c.answer, c.answer, c.answer, c.answer});
        const Seen memory = GetParam().reading(path, memoryPrompts, &c.bytes);
        ASSERT_FALSE(QFile::exists(path)) << "the memory load touched the file";

        if (c.bytes) {
            WriteBytes(path, *c.bytes);
        }
        FakeUserPrompts filePrompts;
        filePrompts.Answer({c.answer, c.answer, c.answer, c.answer});
        const Seen file = GetParam().reading(path, filePrompts, nullptr);

        EXPECT_EQ(memory.records, file.records);
        EXPECT_EQ(memoryPrompts.all, filePrompts.all);
        // The save leaves the file alone, or writes the planned bytes: over a backup of the
        // old file when that was kept.
        const QByteArray before = c.bytes.value_or(QByteArray());
        const bool writes = memory.plan && memory.plan->bytes != before;
        EXPECT_EQ(ReadBytes(path), memory.plan ? memory.plan->bytes : before);
        EXPECT_EQ(QFile::exists(path + QStringLiteral(".bak")), writes && memory.plan->keepBackup);
        if (writes && memory.plan->keepBackup) {
            EXPECT_EQ(ReadBytes(path + QStringLiteral(".bak")), before);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    EachStore, MemoryLoadTest,
    ::testing::Values(
        StoreCase{
            "Envelopes",
            &Through<basEnvelope, &basEnvelope::LoadEnvelopeTypes,
                     &basEnvelope::LoadEnvelopeTypesFromBytes, &basEnvelope::SaveEnvelopeTypes>,
            "\"Monarch\",3.875,7.5,3.5,2,0.25,0.25\r\n"},
        StoreCase{"Labels",
                  &Through<basLabel, &basLabel::LoadLabelTypes, &basLabel::LoadLabelTypesFromBytes,
                           &basLabel::SaveLabelTypes>,
                  "\"Address 30\",3,10,0.5,0.1875,1,2.75,1,1\r\n"},
        StoreCase{"Favorites",
                  &Through<basFavorites, &basFavorites::LoadFavorites,
                           &basFavorites::LoadFavoritesFromBytes, &basFavorites::SaveFavorites>,
                  "\"Ann Lee\\n1 Elm St\"\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
