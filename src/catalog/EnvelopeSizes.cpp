#include "catalog/EnvelopeSizes.h"

#include "core/Units.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

namespace {

// The read area of letter mail reaches this high above the bottom edge.
constexpr double kReadAreaHeight = 2.75;
// The delivery block starts this far left of the centre line.
constexpr double kLeftOfCentre = 0.5;
constexpr double kEighth = 0.125;

double DownToEighth(double inches) {
    return std::floor(inches / kEighth + 1e-9) * kEighth;
}
double UpToEighth(double inches) {
    return std::ceil(inches / kEighth - 1e-9) * kEighth;
}

EnvelopeSize Inches(const char* entry, double height, double width) {
    return {QString::fromUtf8(entry), height, width};
}
EnvelopeSize Millimetres(const char* entry, double height, double width) {
    return {QString::fromUtf8(entry), units::MillimetresToInches(height),
            units::MillimetresToInches(width)};
}

} // namespace

namespace EnvelopeSizes {

const QList<EnvelopeSize>& Standard() {
    // US commercial and announcement sizes, then the ISO 269 C, B and DL sizes.
    //: A ready-made envelope size. Keep the size's name before the parenthesis as it is:
    //: typing it in the drop-down selects the entry.
    static const QList<EnvelopeSize> sizes = {
        Inches(QT_TRANSLATE_NOOP("EnvelopeSizes", "#6 3/4 (3 5/8 x 6 1/2 in)"), 3.625, 6.5),
        Inches(QT_TRANSLATE_NOOP("EnvelopeSizes", "#9 (3 7/8 x 8 7/8 in)"), 3.875, 8.875),
        Inches(QT_TRANSLATE_NOOP("EnvelopeSizes", "#10 (4 1/8 x 9 1/2 in)"), 4.125, 9.5),
        Inches(QT_TRANSLATE_NOOP("EnvelopeSizes", "#11 (4 1/2 x 10 3/8 in)"), 4.5, 10.375),
        Inches(QT_TRANSLATE_NOOP("EnvelopeSizes", "#12 (4 3/4 x 11 in)"), 4.75, 11),
        Inches(QT_TRANSLATE_NOOP("EnvelopeSizes", "#14 (5 x 11 1/2 in)"), 5, 11.5),
        Inches(QT_TRANSLATE_NOOP("EnvelopeSizes", "Monarch (3 7/8 x 7 1/2 in)"), 3.875, 7.5),
        Inches(QT_TRANSLATE_NOOP("EnvelopeSizes", "A2 (4 3/8 x 5 3/4 in)"), 4.375, 5.75),
        Inches(QT_TRANSLATE_NOOP("EnvelopeSizes", "A6 (4 3/4 x 6 1/2 in)"), 4.75, 6.5),
        Inches(QT_TRANSLATE_NOOP("EnvelopeSizes", "A7 (5 1/4 x 7 1/4 in)"), 5.25, 7.25),
        Inches(QT_TRANSLATE_NOOP("EnvelopeSizes", "A9 (5 3/4 x 8 3/4 in)"), 5.75, 8.75),
        Inches(QT_TRANSLATE_NOOP("EnvelopeSizes", "6 x 9 in"), 6, 9),
        Inches(QT_TRANSLATE_NOOP("EnvelopeSizes", "9 x 12 in"), 9, 12),
        Inches(QT_TRANSLATE_NOOP("EnvelopeSizes", "10 x 13 in"), 10, 13),
        Millimetres(QT_TRANSLATE_NOOP("EnvelopeSizes", "DL (110 x 220 mm)"), 110, 220),
        Millimetres(QT_TRANSLATE_NOOP("EnvelopeSizes", "C6 (114 x 162 mm)"), 114, 162),
        Millimetres(QT_TRANSLATE_NOOP("EnvelopeSizes", "C6/5 (114 x 229 mm)"), 114, 229),
        Millimetres(QT_TRANSLATE_NOOP("EnvelopeSizes", "C5 (162 x 229 mm)"), 162, 229),
        Millimetres(QT_TRANSLATE_NOOP("EnvelopeSizes", "C4 (229 x 324 mm)"), 229, 324),
        Millimetres(QT_TRANSLATE_NOOP("EnvelopeSizes", "B6 (125 x 176 mm)"), 125, 176),
        Millimetres(QT_TRANSLATE_NOOP("EnvelopeSizes", "B5 (176 x 250 mm)"), 176, 250),
        Millimetres(QT_TRANSLATE_NOOP("EnvelopeSizes", "B4 (250 x 353 mm)"), 250, 353),
    };
    return sizes;
}

QString ShownEntry(const EnvelopeSize& size) {
    return QCoreApplication::translate("EnvelopeSizes", size.Entry.toUtf8().constData());
}

EnvelopeType TypeFromSize(const EnvelopeSize& size) {
    EnvelopeType type;
    type.Name = size.Entry;
    type.Height = float(size.Height);
    type.Width = float(size.Width);
    type.ReturnLeft = float(kReturnOffset);
    type.ReturnTop = float(kReturnOffset);
    type.DeliveryLeft = float(DownToEighth(size.Width / 2 - kLeftOfCentre));
    type.DeliveryTop = float(UpToEighth(std::max(size.Height / 2, size.Height - kReadAreaHeight)));
    return type;
}

} // namespace EnvelopeSizes
