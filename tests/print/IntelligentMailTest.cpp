#include "print/IntelligentMail.h"

#include <QFile>
#include <QList>
#include <QStringList>
#include <gtest/gtest.h>

using namespace intelligentmail;

namespace {

struct ReferenceRow {
    QString Number;
    QString Tracking;
    QString Routing;
    QString Bars;
    bool Valid = false;
};

// The USPS encoder test cases: number, tracking, routing, bars, return code, message.
QList<ReferenceRow> ReadReferenceSet() {
    QFile file(QStringLiteral(PLIMBO_IMB_FIXTURES "/uspsIMbEncoderTestCases.csv"));
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    QList<ReferenceRow> rows;
    for (const QByteArray& line : file.readAll().split('\n')) {
        const QString text = QString::fromLatin1(line).trimmed();
        if (text.isEmpty()) {
            continue;
        }
        const QStringList columns = text.split(u',');
        if (columns.size() < 5) {
            ADD_FAILURE() << "short row: " << text.toStdString();
            continue;
        }
        rows.append({columns[0], columns[1], columns[2], columns[3], columns[4] == u"00"});
    }
    return rows;
}

// The barcode as read with the piece turned half a turn: the bars in reverse order, each
// ascender now a descender and the other way round.
QString TurnedHalfRound(const QString& bars) {
    QString turned;
    for (qsizetype i = bars.size() - 1; i >= 0; --i) {
        const QChar bar = bars.at(i);
        turned.append(bar == kAscender    ? QChar(kDescender)
                      : bar == kDescender ? QChar(kAscender)
                                          : bar);
    }
    return turned;
}

} // namespace

TEST(IntelligentMailTest, EncodesTheWholeUspsReferenceSet) {
    const QList<ReferenceRow> rows = ReadReferenceSet();
    ASSERT_EQ(rows.size(), 10000);
    int valid = 0;
    int refused = 0;
    for (const ReferenceRow& row : rows) {
        const std::optional<QString> bars = Encode(row.Tracking, row.Routing);
        if (row.Valid) {
            ++valid;
            ASSERT_TRUE(bars.has_value()) << "row " << row.Number.toStdString();
            EXPECT_EQ(*bars, row.Bars) << "row " << row.Number.toStdString();
        } else {
            ++refused;
            EXPECT_FALSE(bars.has_value()) << "row " << row.Number.toStdString();
        }
    }
    EXPECT_EQ(valid, 8128);
    EXPECT_EQ(refused, 1872);
}

TEST(IntelligentMailTest, DecodesEveryValidReferenceRowBackToItsInput) {
    const QList<ReferenceRow> rows = ReadReferenceSet();
    ASSERT_FALSE(rows.isEmpty());
    for (const ReferenceRow& row : rows) {
        if (!row.Valid) {
            continue;
        }
        const std::optional<Payload> payload = Decode(row.Bars);
        ASSERT_TRUE(payload.has_value()) << "row " << row.Number.toStdString();
        EXPECT_EQ(payload->Tracking, row.Tracking) << "row " << row.Number.toStdString();
        EXPECT_EQ(payload->Routing, row.Routing) << "row " << row.Number.toStdString();
    }
}

struct Example {
    const char* name;
    const char* tracking;
    const char* routing;
    const char* bars;
};

class IntelligentMailExampleTest : public testing::TestWithParam<Example> {};

TEST_P(IntelligentMailExampleTest, GivesThePublishedBarsAndReadsBack) {
    const Example& example = GetParam();
    const QString tracking = QString::fromLatin1(example.tracking);
    const QString routing = QString::fromLatin1(example.routing);
    EXPECT_EQ(Encode(tracking, routing), QString::fromLatin1(example.bars));
    EXPECT_EQ(Decode(QString::fromLatin1(example.bars)), (Payload{tracking, routing}));
}

INSTANTIATE_TEST_SUITE_P(
    PublishedExamples, IntelligentMailExampleTest,
    testing::Values(Example{"NoRouting", "01234567094987654321", "",
                            "ATTFATTDTTADTAATTDTDTATTDAFDDFADFDFTFFFFFTATFAAAATDFFTDAADFTFDTDT"},
                    Example{"ElevenDigitRouting", "01234567094987654321", "01234567891",
                            "AADTFFDFTDADTAADAATFDTDDAAADDTDTTDAFADADDDTFFFDDTTTADFAAADFTDAADA"}),
    [](const testing::TestParamInfo<Example>& info) { return std::string(info.param.name); });

// The edges of every field: the smallest and largest tracking codes with each routing form.
TEST(IntelligentMailTest, RoundTripsTheEdgesOfEveryRoutingForm) {
    const QStringList trackings = {QStringLiteral("00000000000000000000"),
                                   QStringLiteral("94999999999999999999"),
                                   QStringLiteral("00700123456123456789")};
    const QStringList routings = {QString(),
                                  QStringLiteral("00000"),
                                  QStringLiteral("99999"),
                                  QStringLiteral("000000000"),
                                  QStringLiteral("999999999"),
                                  QStringLiteral("00000000000"),
                                  QStringLiteral("99999999999")};
    for (const QString& tracking : trackings) {
        for (const QString& routing : routings) {
            const std::optional<QString> bars = Encode(tracking, routing);
            ASSERT_TRUE(bars.has_value()) << tracking.toStdString() << " " << routing.toStdString();
            EXPECT_EQ(bars->size(), kBarCount);
            EXPECT_EQ(Decode(*bars), (Payload{tracking, routing}))
                << tracking.toStdString() << " " << routing.toStdString();
        }
    }
}

TEST(IntelligentMailTest, RefusesFieldsItCannotEncodeExactly) {
    const QString tracking = QStringLiteral("01234567094987654321");
    const struct {
        QString tracking;
        QString routing;
    } refused[] = {
        {QStringLiteral("0123456709498765432"), {}},       // 19 digits: never padded
        {QStringLiteral("012345670949876543210"), {}},     // 21 digits
        {QStringLiteral("05234567094987654321"), {}},      // second digit above 4
        {QStringLiteral("0123456709498765432x"), {}},      // not a digit
        {QStringLiteral("0123456709498765432\u0663"), {}}, // a digit of another script
        {tracking, QStringLiteral("1234")},
        {tracking, QStringLiteral("123456")},
        {tracking, QStringLiteral("1234567890")},
        {tracking, QStringLiteral("123456789012")},
        {tracking, QStringLiteral("12345-6789")},
        {tracking, QStringLiteral(" 12345")},
    };
    for (const auto& fields : refused) {
        EXPECT_FALSE(Encode(fields.tracking, fields.routing).has_value())
            << fields.tracking.toStdString() << " / " << fields.routing.toStdString();
    }
}

// The check sum and the character tables catch every single misread bar, and the
// orientation bit catches a piece read upside down.
TEST(IntelligentMailTest, DecodeRefusesDamagedOrTurnedBars) {
    const QString bars =
        QStringLiteral("AADTFFDFTDADTAADAATFDTDDAAADDTDTTDAFADADDDTFFFDDTTTADFAAADFTDAADA");
    ASSERT_TRUE(Decode(bars).has_value());
    const QString letters = QStringLiteral("FADT");
    for (qsizetype i = 0; i < bars.size(); ++i) {
        for (QChar other : letters) {
            if (other == bars.at(i)) {
                continue;
            }
            QString damaged = bars;
            damaged[i] = other;
            EXPECT_FALSE(Decode(damaged).has_value())
                << "bar " << i << " as " << char(other.unicode());
        }
    }
    EXPECT_FALSE(Decode(TurnedHalfRound(bars)).has_value());
    EXPECT_FALSE(Decode(bars.left(64)).has_value());
    EXPECT_FALSE(Decode(bars + QChar(kTracker)).has_value());
    EXPECT_FALSE(Decode(QString(bars).replace(0, 1, QStringLiteral("a"))).has_value());
    EXPECT_FALSE(Decode(QString()).has_value());
}

TEST(IntelligentMailTest, NoValidReferenceBarcodeReadsBackTurnedHalfRound) {
    const QList<ReferenceRow> rows = ReadReferenceSet();
    ASSERT_FALSE(rows.isEmpty());
    for (const ReferenceRow& row : rows) {
        if (row.Valid) {
            EXPECT_FALSE(Decode(TurnedHalfRound(row.Bars)).has_value())
                << "row " << row.Number.toStdString();
        }
    }
}
