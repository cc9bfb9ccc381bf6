#include "EnvelopeBarcode.h"

#include "IntelligentMail.h"
#include "PostnetGenerator.h"
#include "Printer.h"

#include <QCoreApplication>

namespace envelopebarcode {

namespace {

constexpr qsizetype kBarcodeIdLength = 2;
constexpr qsizetype kServiceTypeLength = 3;
constexpr qsizetype kShortMailerIdLength = 6;
constexpr qsizetype kLongMailerIdLength = 9;
constexpr qint32 kLastShortMailerId = 899999;
constexpr qint32 kFirstLongMailerId = 900000000;
constexpr qint32 kLastSerialWithShortMailerId = 999999999;
constexpr qint32 kLastSerialWithLongMailerId = 999999;
// Serial digits with a 6-digit and a 9-digit mailer ID.
constexpr int kLongSerialLength = 9;
constexpr int kShortSerialLength = 6;
constexpr qsizetype kZipPlus4Length = 10;          // 12345-6789
constexpr qsizetype kDeliveryPointWordLength = 13; // 12345-6789-01

bool IsAllDigits(const QString& text) {
    return basPostnetGenerator::IsAllDigits(text);
}

bool IsLongMailerId(const QString& mailerId) {
    return mailerId.size() == kLongMailerIdLength;
}

FieldProblem Problem(FieldProblem::Field field, const QString& message) {
    return FieldProblem{field, message};
}

} // namespace

bool MissingMailerID(const BarcodeSettings& fields) {
    return fields.MailerID.isEmpty();
}

qint32 LastSerialNumber(const QString& mailerId) {
    return IsLongMailerId(mailerId) ? kLastSerialWithLongMailerId : kLastSerialWithShortMailerId;
}

std::optional<FieldProblem> CheckFields(const BarcodeSettings& fields) {
    using Field = FieldProblem::Field;
    const QString& id = fields.BarcodeID;
    if (id.size() != kBarcodeIdLength || !IsAllDigits(id) || id.at(1) > u'4') {
        return Problem(Field::BarcodeID,
                       QCoreApplication::translate("EnvelopeBarcode",
                                                   "The barcode ID must be two digits, the "
                                                   "second of them 0 to 4."));
    }
    const QString& service = fields.ServiceTypeID;
    if (service.size() != kServiceTypeLength || !IsAllDigits(service)) {
        return Problem(Field::ServiceTypeID,
                       QCoreApplication::translate("EnvelopeBarcode",
                                                   "The service type ID must be three digits."));
    }
    const QString& mailer = fields.MailerID;
    const bool shortId = mailer.size() == kShortMailerIdLength && IsAllDigits(mailer) &&
                         mailer.toInt() <= kLastShortMailerId;
    const bool longId = mailer.size() == kLongMailerIdLength && IsAllDigits(mailer) &&
                        mailer.toInt() >= kFirstLongMailerId;
    if (mailer.isEmpty()) {
        return Problem(
            Field::MailerID,
            QCoreApplication::translate("EnvelopeBarcode",
                                        "No mailer ID is set for the Intelligent Mail barcode."));
    }
    if (!shortId && !longId) {
        return Problem(
            Field::MailerID,
            QCoreApplication::translate("EnvelopeBarcode",
                                        "The mailer ID must be 6 digits from 000000 to 899999, or "
                                        "9 digits from 900000000 to 999999999."));
    }
    const qint32 last = LastSerialNumber(mailer);
    if (fields.SerialNumber < 0 || fields.SerialNumber > last) {
        return Problem(
            Field::SerialNumber,
            QCoreApplication::translate("EnvelopeBarcode",
                                        "The serial number must be a whole number from 0 to %1 "
                                        "with a %2-digit mailer ID.")
                .arg(last)
                .arg(mailer.size()));
    }
    return std::nullopt;
}

QString TrackingCode(const BarcodeSettings& fields) {
    const int serialLength =
        IsLongMailerId(fields.MailerID) ? kShortSerialLength : kLongSerialLength;
    // A serial is a count; its field has a fixed width, so it is written with leading zeros.
    return fields.BarcodeID + fields.ServiceTypeID + fields.MailerID +
           QStringLiteral("%1").arg(fields.SerialNumber, serialLength, 10, QLatin1Char('0'));
}

std::optional<PastedCode> SplitTrackingCode(const QString& text) {
    QString digits;
    for (QChar c : text) {
        if (c == u' ' || c == u'-') {
            continue;
        }
        if (c < u'0' || c > u'9') {
            return std::nullopt;
        }
        digits.append(c);
    }
    const qsizetype routingLength = digits.size() - intelligentmail::kTrackingLength;
    if (routingLength != 0 && routingLength != 5 && routingLength != 9 && routingLength != 11) {
        return std::nullopt;
    }
    PastedCode pasted;
    BarcodeSettings& fields = pasted.Fields;
    fields.BarcodeID = digits.mid(0, kBarcodeIdLength);
    fields.ServiceTypeID = digits.mid(kBarcodeIdLength, kServiceTypeLength);
    const qsizetype mailerStart = kBarcodeIdLength + kServiceTypeLength;
    const qsizetype mailerLength =
        digits.at(mailerStart) == u'9' ? kLongMailerIdLength : kShortMailerIdLength;
    fields.MailerID = digits.mid(mailerStart, mailerLength);
    const qsizetype serialStart = mailerStart + mailerLength;
    fields.SerialNumber =
        digits.mid(serialStart, intelligentmail::kTrackingLength - serialStart).toInt();
    pasted.Routing = digits.mid(intelligentmail::kTrackingLength);
    return pasted;
}

QString RoutingOf(const QString& address) {
    using namespace basPostnetGenerator;
    const QString word = LastAddressWord(address);
    if (word.size() == kDeliveryPointWordLength && word.at(kZipPlus4Length) == u'-') {
        const QString zip = ZipDigitsOf(word.left(kZipPlus4Length));
        const QString deliveryPoint = word.mid(kZipPlus4Length + 1);
        return !zip.isEmpty() && IsAllDigits(deliveryPoint) ? zip + deliveryPoint : QString();
    }
    return ZipDigitsOf(word);
}

EnvelopeBarcode BarcodeFor(const BarcodeSettings& settings, const QString& address) {
    EnvelopeBarcode barcode;
    if (settings.BarcodeKind == BarcodeSettings::kIntelligentMail) {
        if (CheckFields(settings)) {
            return barcode;
        }
        const std::optional<QString> bars =
            intelligentmail::Encode(TrackingCode(settings), RoutingOf(address));
        if (bars) {
            barcode.BarKind = EnvelopeBarcode::Kind::IntelligentMail;
            barcode.Bars = *bars;
        }
        return barcode;
    }
    using namespace basPostnetGenerator;
    barcode.Bars = PostnetBarPattern(PostnetDigits(address));
    if (!barcode.Bars.isEmpty()) {
        barcode.BarKind = EnvelopeBarcode::Kind::Postnet;
    }
    return barcode;
}

double DrawIntelligentMailBarcode(Printer& printer, double x, double y, const QString& bars) {
    printer.SetFillStyle(Printer::kFillSolid);
    printer.SetDrawWidth(1);
    // Every bar is centred on the tracker's middle line; ascenders reach the top of a full bar
    // and descenders its bottom.
    const double bottom = y + kImbFullHeight;
    const double trackerTop = y + (kImbFullHeight - kImbTrackerHeight) / 2;
    const double trackerBottom = trackerTop + kImbTrackerHeight;
    for (qsizetype i = 0; i < bars.size(); ++i) {
        const QChar bar = bars.at(i);
        const bool up = bar == intelligentmail::kFull || bar == intelligentmail::kAscender;
        const bool down = bar == intelligentmail::kFull || bar == intelligentmail::kDescender;
        const double left = x + double(i) * kImbPitch;
        const double top = up ? y : down ? bottom - kImbHalfHeight : trackerTop;
        const double foot = down ? bottom : up ? y + kImbHalfHeight : trackerBottom;
        printer.Line(float(left), float(top), float(left + kImbBarWidth), float(foot));
    }
    return bottom + kImbGapBelowBars;
}

double DrawBarcode(Printer& printer, double x, double y, const EnvelopeBarcode& barcode) {
    if (barcode.IsEmpty()) {
        return y;
    }
    if (barcode.BarKind == EnvelopeBarcode::Kind::IntelligentMail) {
        return DrawIntelligentMailBarcode(printer, x, y, barcode.Bars);
    }
    return basPostnetGenerator::DrawPostnetBarcode(printer, x, y, barcode.Bars);
}

} // namespace envelopebarcode
