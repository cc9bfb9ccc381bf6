#include "PostnetGenerator.h"

#include "Printer.h"

#include <QStringList>
#include <cmath>

namespace basPostnetGenerator {

namespace {

constexpr int kZipLength = 5;
constexpr int kZipPlus4Length = 10; // 12345-6789
constexpr int kExtensionLength = 4;

// Weights 7, 4, 2, 1, 0; a full bar marks a weight that counts (0 is 7 + 4).
const char* const kDigitCodes[10] = {"||...", "...||", "..|.|", "..||.", ".|..|",
                                     ".|.|.", ".||..", "|...|", "|..|.", "|.|.."};

} // namespace

QString LastAddressWord(const QString& address) {
    QString text = address;
    text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    text.replace(u'\r', u' ');
    text.replace(u'\n', u' ');

    // Only the space character is trimmed: a tab next to the ZIP keeps it invalid.
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text.at(begin) == u' ') {
        ++begin;
    }
    while (end > begin && text.at(end - 1) == u' ') {
        --end;
    }
    const QStringList words = text.mid(begin, end - begin).split(u' ', Qt::KeepEmptyParts);
    return words.size() >= 2 ? words.last() : QString();
}

QString ZipDigitsOf(const QString& word) {
    if (word.size() == kZipLength) {
        return IsAllDigits(word) ? word : QString();
    }
    if (word.size() == kZipPlus4Length) {
        const QString zip = word.left(kZipLength);
        const QString extension = word.right(kExtensionLength);
        if (IsAllDigits(zip) && IsAllDigits(extension) && word.at(kZipLength) == u'-') {
            return zip + extension;
        }
    }
    return {};
}

QString PostnetDigits(const QString& address) {
    try {
        const QString zip = ZipDigitsOf(LastAddressWord(address));
        if (zip.isEmpty()) {
            return {};
        }
        return zip + PostnetCheckDigit(zip);
    } catch (...) {
        return {};
    }
}

QString PostnetCheckDigit(const QString& digits) {
    if (digits.isEmpty()) {
        return {};
    }
    int sum = 0;
    for (QChar digit : digits) {
        sum += digit.unicode() - u'0';
    }
    return QString::number((10 - sum % 10) % 10);
}

bool IsAllDigits(const QString& text) {
    for (QChar c : text) {
        if (c < u'0' || c > u'9') {
            return false;
        }
    }
    return true;
}

QString PostnetBarPattern(const QString& barcodeDigits) {
    if (barcodeDigits.isEmpty()) {
        return {};
    }
    QString pattern = QStringLiteral("|") + barcodeDigits + QStringLiteral("|");
    for (int digit = 0; digit <= 9; ++digit) {
        pattern.replace(QChar(u'0' + digit), QLatin1String(kDigitCodes[digit]));
    }
    return pattern;
}

double DrawPostnetBarcode(Printer& printer, double x, double y, const QString& pattern) {
    printer.SetCurrentX(float(x));
    printer.SetCurrentY(float(y));
    printer.SetFillStyle(Printer::kFillSolid);
    printer.SetDrawWidth(1);

    // The offset stays whole, so every bar starts on a whole twip: 22 + 43 per step.
    double m = 0;
    for (QChar symbol : pattern) {
        const double left = x + m;
        const double right = left + kBarWidth;
        const double bottom = y + kFullBarHeight;
        if (symbol == u'|') {
            printer.Line(float(left), float(y), float(right), float(bottom));
        } else if (symbol == u'.') {
            printer.Line(float(left), float(y + kHalfBarTop), float(right), float(bottom));
        }
        if (symbol == u'|' || symbol == u'.') {
            m = std::nearbyint(m + kBarWidth);
        }
        m = std::nearbyint(m + kBarGap);
    }
    return y + kFullBarHeight + kGapBelowBars;
}

} // namespace basPostnetGenerator
