#include "print/EnvelopeBarcode.h"

#include "PrintJobFixture.h"
#include "catalog/EnvelopeSizes.h"
#include "print/IntelligentMail.h"
#include "print/ListPrint.h"
#include "print/PrintError.h"
#include "support/RecordingPrinter.h"

#include <gtest/gtest.h>

using namespace envelopebarcode;

namespace {

constexpr double kTwipsPerInch = 1440.0;

BarcodeSettings Fields(const char* barcodeId, const char* service, const char* mailer,
                       qint32 serial) {
    BarcodeSettings fields;
    fields.BarcodeKind = BarcodeSettings::kIntelligentMail;
    fields.BarcodeID = QString::fromLatin1(barcodeId);
    fields.ServiceTypeID = QString::fromLatin1(service);
    fields.MailerID = QString::fromLatin1(mailer);
    fields.SerialNumber = serial;
    return fields;
}

// The bar letters a row of drawn boxes shows, read as a scanner would: a bar that reaches the
// row's top ascends, one that reaches its bottom descends. The boxes must be the barcode's
// alone, left to right as drawn.
QString LettersOf(const QList<QRectF>& boxes) {
    if (boxes.isEmpty()) {
        return {};
    }
    double top = boxes.first().top();
    double bottom = boxes.first().bottom();
    for (const QRectF& box : boxes) {
        top = qMin(top, box.top());
        bottom = qMax(bottom, box.bottom());
    }
    QString letters;
    for (const QRectF& box : boxes) {
        const bool up = qAbs(box.top() - top) < 0.5;
        const bool down = qAbs(box.bottom() - bottom) < 0.5;
        letters.append(up && down ? u'F' : up ? u'A' : down ? u'D' : u'T');
    }
    return letters;
}

// Every box against the postal service's tolerances, in inches.
void ExpectWithinTolerances(const QList<QRectF>& boxes) {
    ASSERT_EQ(boxes.size(), intelligentmail::kBarCount);
    double top = boxes.first().top();
    double bottom = boxes.first().bottom();
    for (const QRectF& box : boxes) {
        top = qMin(top, box.top());
        bottom = qMax(bottom, box.bottom());
    }
    const double middle = (top + bottom) / 2;
    for (qsizetype i = 0; i < boxes.size(); ++i) {
        const QRectF& box = boxes.at(i);
        const double width = box.width() / kTwipsPerInch;
        const double height = box.height() / kTwipsPerInch;
        EXPECT_GE(width, 0.015) << "bar " << i;
        EXPECT_LE(width, 0.025) << "bar " << i;
        const bool up = qAbs(box.top() - top) < 0.5;
        const bool down = qAbs(box.bottom() - bottom) < 0.5;
        const double low = up && down ? 0.125 : up || down ? 0.082 : 0.039;
        const double high = up && down ? 0.165 : up || down ? 0.111 : 0.057;
        EXPECT_GE(height, low) << "bar " << i;
        EXPECT_LE(height, high) << "bar " << i;
        // Trackers, and the tracker part of every bar, are centred on one line.
        EXPECT_LT(box.top(), middle) << "bar " << i;
        EXPECT_GT(box.bottom(), middle) << "bar " << i;
        if (!up && !down) {
            EXPECT_NEAR(box.center().y(), middle, 0.01) << "bar " << i;
        }
        if (i > 0) {
            const double pitch = (box.left() - boxes.at(i - 1).left()) / kTwipsPerInch;
            EXPECT_GE(1.0 / pitch, 20.0 - 1e-9) << "bar " << i;
            EXPECT_LE(1.0 / pitch, 24.0 + 1e-9) << "bar " << i;
        }
    }
}

} // namespace

struct FieldsCase {
    const char* what;
    BarcodeSettings fields;
    std::optional<FieldProblem::Field> problem;
};

class CheckFieldsTest : public testing::TestWithParam<FieldsCase> {};

TEST_P(CheckFieldsTest, AcceptsOnlyFieldsInRange) {
    const std::optional<FieldProblem> problem = CheckFields(GetParam().fields);
    ASSERT_EQ(problem.has_value(), GetParam().problem.has_value());
    if (problem) {
        EXPECT_EQ(problem->Which, *GetParam().problem);
        EXPECT_FALSE(problem->Message.isEmpty());
    }
}

using Field = FieldProblem::Field;
INSTANTIATE_TEST_SUITE_P(
    Fields, CheckFieldsTest,
    testing::Values(
        FieldsCase{"SixDigitMailer", Fields("00", "700", "123456", 999999999), std::nullopt},
        FieldsCase{"LastSixDigitMailer", Fields("04", "040", "899999", 0), std::nullopt},
        FieldsCase{"NineDigitMailer", Fields("10", "300", "900000000", 999999), std::nullopt},
        FieldsCase{"BarcodeIdSecondDigit", Fields("05", "700", "123456", 1), Field::BarcodeID},
        FieldsCase{"BarcodeIdShort", Fields("0", "700", "123456", 1), Field::BarcodeID},
        FieldsCase{"ServiceShort", Fields("00", "70", "123456", 1), Field::ServiceTypeID},
        FieldsCase{"ServiceLetter", Fields("00", "7O0", "123456", 1), Field::ServiceTypeID},
        FieldsCase{"NoMailer", Fields("00", "700", "", 1), Field::MailerID},
        FieldsCase{"SixDigitsFrom900000", Fields("00", "700", "900000", 1), Field::MailerID},
        FieldsCase{"NineDigitsBelow900000000", Fields("00", "700", "899999999", 1),
                   Field::MailerID},
        FieldsCase{"SevenDigits", Fields("00", "700", "1234567", 1), Field::MailerID},
        FieldsCase{"SerialTooLongForNineDigitMailer", Fields("00", "700", "912345678", 1000000),
                   Field::SerialNumber},
        FieldsCase{"SerialUnreadable",
                   Fields("00", "700", "123456", BarcodeSettings::kUnreadableSerial),
                   Field::SerialNumber}),
    [](const testing::TestParamInfo<FieldsCase>& info) { return std::string(info.param.what); });

TEST(EnvelopeBarcodeTest, TrackingCodeGivesTheSerialTheDigitsTheMailerIdLeaves) {
    EXPECT_EQ(TrackingCode(Fields("00", "700", "123456", 42)),
              QStringLiteral("00700123456000000042"));
    EXPECT_EQ(TrackingCode(Fields("01", "040", "912345678", 42)),
              QStringLiteral("01040912345678000042"));
}

TEST(EnvelopeBarcodeTest, SplitsAPastedTrackingCodeByTheMailerIdsFirstDigit) {
    const std::optional<PastedCode> six = SplitTrackingCode(QStringLiteral("00700123456000000042"));
    ASSERT_TRUE(six.has_value());
    EXPECT_EQ(six->Fields.BarcodeID, QStringLiteral("00"));
    EXPECT_EQ(six->Fields.ServiceTypeID, QStringLiteral("700"));
    EXPECT_EQ(six->Fields.MailerID, QStringLiteral("123456"));
    EXPECT_EQ(six->Fields.SerialNumber, 42);
    EXPECT_TRUE(six->Routing.isEmpty());

    const std::optional<PastedCode> nine =
        SplitTrackingCode(QStringLiteral("01 040 912345678 000042-62704"));
    ASSERT_TRUE(nine.has_value());
    EXPECT_EQ(nine->Fields.MailerID, QStringLiteral("912345678"));
    EXPECT_EQ(nine->Fields.SerialNumber, 42);
    EXPECT_EQ(nine->Routing, QStringLiteral("62704"));

    for (const char* refused : {"0070012345600000004", "007001234560000000421",
                                "0070012345600000004x", "00700123456000000042123", ""}) {
        EXPECT_FALSE(SplitTrackingCode(QString::fromLatin1(refused)).has_value()) << refused;
    }
}

TEST(EnvelopeBarcodeTest, RoutingComesFromTheEndOfTheAddress) {
    const QString street = QStringLiteral("Bob Receiver\r\n2 Elm Street\r\nSpringfield, IL ");
    EXPECT_EQ(RoutingOf(street + QStringLiteral("62704")), QStringLiteral("62704"));
    EXPECT_EQ(RoutingOf(street + QStringLiteral("62704-1234")), QStringLiteral("627041234"));
    EXPECT_EQ(RoutingOf(street + QStringLiteral("62704-1234-56")), QStringLiteral("62704123456"));
    for (const char* none : {"62704-1234-5", "62704-123456", "62704.", "627041234", "USA"}) {
        EXPECT_TRUE(RoutingOf(street + QString::fromLatin1(none)).isEmpty()) << none;
    }
}

TEST(EnvelopeBarcodeTest, DrawsSixtyFiveBoxesAtTheNominalSizesThatReadBack) {
    const QString bars = *intelligentmail::Encode(QStringLiteral("01234567094987654321"),
                                                  QStringLiteral("01234567891"));
    RecordingPrinter printer;
    const double next = DrawIntelligentMailBarcode(printer, 1000, 2000, bars);
    const QList<QRectF> boxes = printer.Boxes();
    ASSERT_EQ(boxes.size(), 65);
    for (qsizetype i = 0; i < boxes.size(); ++i) {
        EXPECT_NEAR(boxes.at(i).left(), 1000 + double(i) * 1440.0 / 22.0, 0.01) << i;
        EXPECT_NEAR(boxes.at(i).width(), 0.020 * kTwipsPerInch, 0.01) << i;
        const QChar bar = bars.at(i);
        const double height = bar == u'F' ? 0.145 : bar == u'T' ? 0.048 : 0.0965;
        EXPECT_NEAR(boxes.at(i).height(), height * kTwipsPerInch, 0.01) << i;
    }
    EXPECT_EQ(LettersOf(boxes), bars);
    ExpectWithinTolerances(boxes);
    EXPECT_EQ(printer.fillStyle, Printer::kFillSolid);
    // The address starts 0.1 in below the bars: at least the 0.028 in clear zone, at most 5/8.
    EXPECT_NEAR(next, 2000 + 208.8 + 144.0, 0.01);
}

class IntelligentMailJobTest : public PrintJobFixture {
protected:
    IntelligentMailJobTest() {
        state.PrintBarcode = true;
        state.PrintReturn = false;
        state.Barcode = Fields("00", "700", "123456", 42);
    }
};

TEST_F(IntelligentMailJobTest, PrintsTheBarcodeAboveTheAddressAndCountsTheSerialUp) {
    jobs.EnvelopePrint();
    const QList<QRectF> boxes = Envelopes().Boxes();
    ASSERT_EQ(boxes.size(), 65);
    const std::optional<intelligentmail::Payload> read = intelligentmail::Decode(LettersOf(boxes));
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->Tracking, QStringLiteral("00700123456000000042"));
    EXPECT_EQ(read->Routing, QStringLiteral("62704"));
    ExpectWithinTolerances(boxes);

    const QList<PrintedLine> lines = Envelopes().Lines();
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_DOUBLE_EQ(boxes.first().left(), lines.first().x);
    EXPECT_NEAR(lines.first().y - boxes.first().bottom(), 144.0, 0.01);
    EXPECT_EQ(state.Barcode.SerialNumber, 43);
    EXPECT_TRUE(events.contains(QStringLiteral("TakeSerialNumbers 42 1")));
    EXPECT_EQ(host.storedSerial, 43);

    // The next envelope carries the next serial, and one stored meanwhile (by a list run)
    // goes before the one the window held.
    host.storedSerial = 70;
    Envelopes().calls.clear();
    jobs.EnvelopePrint();
    const std::optional<intelligentmail::Payload> second =
        intelligentmail::Decode(LettersOf(Envelopes().Boxes()));
    ASSERT_TRUE(second.has_value());
    EXPECT_EQ(second->Tracking, QStringLiteral("00700123456000000070"));
    EXPECT_EQ(host.storedSerial, 71);
}

TEST_F(IntelligentMailJobTest, WithoutAMailerIdAsksAndPrintsNoBarcode) {
    state.Barcode.MailerID.clear();
    prompts.Answer({UserPrompts::kNo});
    jobs.EnvelopePrint();
    ASSERT_EQ(prompts.questions.size(), 1);
    EXPECT_EQ(prompts.questions.first(),
              QStringLiteral("You have barcode printing enabled but the Intelligent Mail barcode "
                             "cannot be printed: No mailer ID is set for the Intelligent Mail "
                             "barcode.  Do you want to print this envelope without a barcode?"));
    EXPECT_EQ(Envelopes().CountOf("EndDoc"), 0);

    prompts.Answer({UserPrompts::kYes});
    jobs.EnvelopePrint();
    EXPECT_EQ(Envelopes().CountOf("EndDoc"), 1);
    EXPECT_TRUE(Envelopes().Boxes().isEmpty());
    EXPECT_EQ(state.Barcode.SerialNumber, 42);
    EXPECT_EQ(host.storedSerial, 42); // taken before asking, given back
}

// The serial is taken before the envelope is drawn; one that does not print goes back, unless
// a list command took serials meanwhile.
TEST_F(IntelligentMailJobTest, AnEnvelopeNotPrintedGivesItsSerialBackUnlessOthersWereTaken) {
    state.Barcode.MailerID.clear();
    prompts.Answer({UserPrompts::kNo});
    host.afterTake = [this] { host.storedSerial = 70; };
    jobs.EnvelopePrint();
    EXPECT_EQ(Envelopes().CountOf("EndDoc"), 0);
    EXPECT_TRUE(events.contains(QStringLiteral("GiveBackSerialNumbers 43 42")));
    EXPECT_EQ(host.storedSerial, 70);
}

TEST_F(IntelligentMailJobTest, WithoutAZipPrintsTheBarcodeWithNoRoutingAndAsksNothing) {
    state.DeliveryAddress = QStringLiteral("Bob Receiver\r\n2 Elm Street\r\nSpringfield");
    jobs.EnvelopePrint();
    EXPECT_TRUE(prompts.questions.isEmpty());
    const std::optional<intelligentmail::Payload> read =
        intelligentmail::Decode(LettersOf(Envelopes().Boxes()));
    ASSERT_TRUE(read.has_value());
    EXPECT_TRUE(read->Routing.isEmpty());
}

// The page is laid out in the job's orientation and the address is drawn upright on it, so
// the bars must stand in the same frame: left to right along the address's first line, above
// it, tops up. Read that way they decode; read turned they would not.
TEST_F(IntelligentMailJobTest, EveryFeedMethodKeepsTheBarsUprightOverTheAddress) {
    for (qint16 feed = 0; feed <= 11; ++feed) {
        SCOPED_TRACE(feed);
        state.FeedMethod = feed;
        Envelopes().calls.clear();
        jobs.EnvelopePrint();
        const QList<QRectF> boxes = Envelopes().Boxes();
        ASSERT_EQ(boxes.size(), 65);
        // The printer keeps every envelope's lines; this one's are the last three.
        const QList<PrintedLine> lines = Envelopes().Lines();
        ASSERT_EQ(lines.size(), 3 * (feed + 1));
        const PrintedLine first = lines.at(lines.size() - 3);
        for (qsizetype i = 1; i < boxes.size(); ++i) {
            EXPECT_GT(boxes.at(i).left(), boxes.at(i - 1).right());
        }
        EXPECT_DOUBLE_EQ(boxes.first().left(), first.x);
        for (const QRectF& box : boxes) {
            EXPECT_GT(box.height(), box.width());
            EXPECT_LT(box.bottom(), first.y);
        }
        const std::optional<intelligentmail::Payload> read =
            intelligentmail::Decode(LettersOf(boxes));
        ASSERT_TRUE(read.has_value());
        // One serial an envelope, from 42 on.
        EXPECT_EQ(read->Tracking,
                  QStringLiteral("00700123456000000%1").arg(42 + feed, 3, 10, QLatin1Char('0')));
    }
}

// On every ready-made size that the postal service takes as a letter (5 in long, 3.5 in high
// at least), the bars keep their clear zone: 0.125 in left and right and 0.028 in above and
// below, on the envelope and clear of a four-line return address in 12 point.
TEST_F(IntelligentMailJobTest, ReadyMadeLetterSizesKeepTheBarsClearZone) {
    state.PrintReturn = true;
    state.ReturnAddress =
        QStringLiteral("Ann Sender\r\nSender Company\r\n1 Oak Road\r\nDover, DE 19901");
    state.ReturnAddressFont.Size = 12;
    int checked = 0;
    for (const EnvelopeSize& size : EnvelopeSizes::Standard()) {
        if (size.Width < 5.0 || size.Height < 3.5) {
            continue;
        }
        SCOPED_TRACE(size.Entry.toStdString());
        ++checked;
        state.CurrentEnvelopeType = EnvelopeSizes::TypeFromSize(size);
        Envelopes().calls.clear();
        jobs.EnvelopePrint();
        const QList<QRectF> boxes = Envelopes().Boxes();
        ASSERT_EQ(boxes.size(), 65);
        QRectF bars;
        for (const QRectF& box : boxes) {
            bars = bars.united(box);
        }
        const QRectF zone = bars.adjusted(-0.125 * kTwipsPerInch, -0.028 * kTwipsPerInch,
                                          0.125 * kTwipsPerInch, 0.028 * kTwipsPerInch);
        const EnvelopeType& type = state.CurrentEnvelopeType;
        const QPointF corner(bars.left() - type.DeliveryLeft * kTwipsPerInch,
                             bars.top() - type.DeliveryTop * kTwipsPerInch);
        const QRectF envelope(corner,
                              QSizeF(type.Width * kTwipsPerInch, type.Height * kTwipsPerInch));
        EXPECT_TRUE(envelope.contains(zone));
        // The printer keeps every envelope's lines: this one's are the last seven.
        const QList<PrintedLine> lines = Envelopes().Lines();
        ASSERT_GE(lines.size(), 7);
        for (const PrintedLine& line : lines.mid(lines.size() - 7)) {
            if (state.ReturnAddress.contains(line.text)) {
                EXPECT_LE(line.y + 23.0 * line.fontSize, zone.top()) << line.text.toStdString();
            } else {
                EXPECT_GE(line.y, zone.bottom()) << line.text.toStdString();
            }
        }
    }
    EXPECT_GT(checked, 10);
}

TEST_F(IntelligentMailJobTest, TheConfirmationPictureShowsTheBarcodeItWillPrint) {
    const PrintPreview preview = jobs.EnvelopePreview();
    ASSERT_TRUE(preview.Drawable);
    RecordingPrinter picture;
    preview.Draw(picture, nullptr);
    const std::optional<intelligentmail::Payload> read =
        intelligentmail::Decode(LettersOf(picture.Boxes()));
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->Tracking, QStringLiteral("00700123456000000042"));
}

TEST_F(IntelligentMailJobTest, AListRunCountsTheSerialUpOneAnEnvelope) {
    const QStringList addresses = {QStringLiteral("A One\r\nTown, ST 10001"),
                                   QStringLiteral("B Two\r\nTown, ST 10002-1234"),
                                   QStringLiteral("C Three\r\nTown")};
    RecordingPrinter printer;
    const listprint::EnvelopeRun run =
        listprint::PrintEnvelopes(printer, state, addresses, std::nullopt);
    EXPECT_EQ(run.envelopes, 3);
    EXPECT_EQ(run.intelligentMail, 3);
    EXPECT_EQ(run.firstSerialNumber, 42);
    const QList<QRectF> boxes = printer.Boxes();
    ASSERT_EQ(boxes.size(), 3 * 65);
    const QStringList routings = {QStringLiteral("10001"), QStringLiteral("100021234"), {}};
    for (int i = 0; i < 3; ++i) {
        const std::optional<intelligentmail::Payload> read =
            intelligentmail::Decode(LettersOf(boxes.mid(i * 65, 65)));
        ASSERT_TRUE(read.has_value()) << i;
        EXPECT_EQ(read->Tracking, QStringLiteral("0070012345600000004%1").arg(2 + i));
        EXPECT_EQ(read->Routing, routings.at(i));
    }
}

TEST_F(IntelligentMailJobTest, AListRunStopsBeforeDrawingWhenTheFieldsOrSerialsFail) {
    const QStringList addresses = {QStringLiteral("A One\r\nTown, ST 10001"),
                                   QStringLiteral("B Two\r\nTown, ST 10002")};
    state.Barcode.MailerID.clear();
    RecordingPrinter printer;
    EXPECT_THROW(listprint::PrintEnvelopes(printer, state, addresses, std::nullopt), PrintError);
    state.Barcode = Fields("00", "700", "912345678", 999999);
    EXPECT_THROW(listprint::PrintEnvelopes(printer, state, addresses, std::nullopt), PrintError);
    EXPECT_TRUE(printer.Boxes().isEmpty());
    EXPECT_EQ(printer.CountOf("EndDoc"), 0);
}
