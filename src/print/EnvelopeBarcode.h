#pragma once

#include "core/Units.h"
#include "settings/BarcodeSettings.h"

#include <QString>
#include <optional>

class Printer;

// The barcode above the delivery address: POSTNET, or the Intelligent Mail barcode made of
// the barcode fields, a serial number and the routing code at the end of the address. The
// window's job, its preview and the list commands all make and draw it here.
namespace envelopebarcode {

// Intelligent Mail bar geometry in twips, at the nominal sizes: bars 0.020 in wide at 22 to
// the inch, full bars 0.145 in high, trackers 0.048 in, ascenders and descenders halfway
// between (0.0965 in), all centred on one line.
inline constexpr double kImbBarWidth = units::InchesToTwips(0.020);
inline constexpr double kImbPitch = units::InchesToTwips(1.0 / 22.0);
inline constexpr double kImbFullHeight = units::InchesToTwips(0.145);
inline constexpr double kImbTrackerHeight = units::InchesToTwips(0.048);
inline constexpr double kImbHalfHeight = (kImbFullHeight + kImbTrackerHeight) / 2;
// From the bars' bottom to the address, as under POSTNET: 0.1 in, inside the 0.028 to 0.625
// in that the postal service allows.
inline constexpr double kImbGapBelowBars = units::InchesToTwips(0.1);

struct EnvelopeBarcode {
    enum class Kind { None, Postnet, IntelligentMail };
    Kind BarKind = Kind::None;
    // The POSTNET pattern ("|" and "."), or the 65 Intelligent Mail letters (F, A, D, T).
    QString Bars;

    bool IsEmpty() const { return BarKind == Kind::None || Bars.isEmpty(); }
};

// A field of the Intelligent Mail barcode that cannot be used, and why.
struct FieldProblem {
    enum class Field { BarcodeID, ServiceTypeID, MailerID, SerialNumber };
    Field Which = Field::MailerID;
    QString Message; // names the field
};

// The first field (in the order barcode ID, service type ID, mailer ID, serial number) that is
// not valid: the barcode ID two digits with the second 0 to 4, the service type ID three
// digits, the mailer ID 6 digits up to 899999 or 9 digits from 900000000, the serial number
// 0 to 999999999 with a 6-digit mailer ID or 0 to 999999 with a 9-digit one. An empty mailer
// ID is a problem too; MissingMailerID tells it apart.
std::optional<FieldProblem> CheckFields(const BarcodeSettings& fields);
bool MissingMailerID(const BarcodeSettings& fields);

// The serial numbers the fields' mailer ID leaves room for: 999999999 or 999999.
qint32 LastSerialNumber(const QString& mailerId);

// The 20-digit tracking code of fields that CheckFields accepts: barcode ID, service type ID,
// mailer ID, and the serial written with the digits the mailer ID leaves (9 or 6).
QString TrackingCode(const BarcodeSettings& fields);

// A pasted tracking code (20 digits) or tracking code with routing (25, 29 or 31 digits),
// spaces and dashes between digits ignored, split into fields; the mailer ID has 9 digits
// when its first digit is 9, else 6. None for anything else. The fields are not checked.
struct PastedCode {
    BarcodeSettings Fields;
    QString Routing;
};
std::optional<PastedCode> SplitTrackingCode(const QString& text);

// The routing code at the end of an address: the ZIP (5 digits), ZIP+4 (9) or ZIP+4 with the
// delivery point written 12345-6789-01 (11), found as POSTNET finds its ZIP; empty when none.
QString RoutingOf(const QString& address);

// The barcode for one delivery address with the given settings: POSTNET from its ZIP, or the
// Intelligent Mail barcode with the fields' serial number. Empty when POSTNET finds no ZIP or
// the Intelligent Mail fields do not check (see CheckFields).
EnvelopeBarcode BarcodeFor(const BarcodeSettings& settings, const QString& address);

// Draws the barcode with its top-left corner at (x, y) and returns the y at which the address
// below it starts; an empty barcode draws nothing and returns y.
double DrawBarcode(Printer& printer, double x, double y, const EnvelopeBarcode& barcode);

// The Intelligent Mail bars as filled boxes: each bar kImbBarWidth wide, kImbPitch apart;
// returns y + kImbFullHeight + kImbGapBelowBars.
double DrawIntelligentMailBarcode(Printer& printer, double x, double y, const QString& bars);

} // namespace envelopebarcode
