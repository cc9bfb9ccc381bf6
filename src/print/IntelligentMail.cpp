#include "IntelligentMail.h"

#include <array>
#include <bit>
#include <cstdint>

namespace intelligentmail {

namespace {

constexpr int kCharacterCount = 10; // A to J
constexpr int kCharacterBits = 13;
constexpr std::uint32_t kCharacterMask = (1u << kCharacterBits) - 1;
constexpr int kPayloadBits = 102;

// Routing numbers: none is 0, and each longer form starts after the shorter ones end.
constexpr std::uint64_t kRoutingBase5 = 1;
constexpr std::uint64_t kRoutingBase9 = 100001;
constexpr std::uint64_t kRoutingBase11 = 1000100001;
constexpr std::uint64_t kRoutingEnd = kRoutingBase11 + 100000000000ULL;

// Codeword J counts to 636 (it carries the orientation bit once doubled), the others to
// 1365; codeword A stays below 659 and carries the check sum's top bit as 659 more.
constexpr std::uint32_t kLastCodewordRange = 636;
constexpr std::uint32_t kCodewordRange = 1365;
constexpr std::uint32_t kFirstCodewordRange = 659;

constexpr std::uint32_t kCrcGenerator = 0x0F35;
constexpr std::uint32_t kCrcPreset = 0x07FF;
constexpr std::uint32_t kCrcTopBit = 0x400;

// Codewords below 1287 pick a character with five of thirteen bits set, the other 78 one
// with two set.
constexpr int kFiveOf13Count = 1287;
constexpr int kTwoOf13Count = 78;

// An unsigned number of 128 bits in four 32-bit limbs, least significant first: enough for
// the 102-bit payload and for what a damaged barcode may decode to.
class Wide {
public:
    explicit Wide(std::uint64_t value = 0)
        : limbs_{std::uint32_t(value), std::uint32_t(value >> 32), 0, 0} {}

    // this = this * factor + addend; false on overflow.
    bool MulAdd(std::uint32_t factor, std::uint32_t addend) {
        std::uint64_t carry = addend;
        for (std::uint32_t& limb : limbs_) {
            const std::uint64_t product = std::uint64_t(limb) * factor + carry;
            limb = std::uint32_t(product);
            carry = product >> 32;
        }
        return carry == 0;
    }

    // this = this / divisor; returns the remainder.
    std::uint32_t DivMod(std::uint32_t divisor) {
        std::uint64_t remainder = 0;
        for (int i = int(limbs_.size()) - 1; i >= 0; --i) {
            const std::uint64_t part = (remainder << 32) | limbs_[std::size_t(i)];
            limbs_[std::size_t(i)] = std::uint32_t(part / divisor);
            remainder = part % divisor;
        }
        return std::uint32_t(remainder);
    }

    bool Bit(int index) const {
        return ((limbs_[std::size_t(index / 32)] >> (index % 32)) & 1u) != 0;
    }

    // The bit length: the index of the highest bit set, plus one.
    int Width() const {
        for (int i = int(limbs_.size()) - 1; i >= 0; --i) {
            if (limbs_[std::size_t(i)] != 0) {
                return i * 32 + int(std::bit_width(limbs_[std::size_t(i)]));
            }
        }
        return 0;
    }

    // The value when it fits in 64 bits.
    std::optional<std::uint64_t> Low64() const {
        if (limbs_[2] != 0 || limbs_[3] != 0) {
            return std::nullopt;
        }
        return (std::uint64_t(limbs_[1]) << 32) | limbs_[0];
    }

private:
    std::array<std::uint32_t, 4> limbs_;
};

// The 11-bit frame check sequence over the payload's 102 bits, most significant first.
std::uint32_t FrameCheck(const Wide& payload) {
    std::uint32_t fcs = kCrcPreset;
    for (int bit = kPayloadBits - 1; bit >= 0; --bit) {
        const bool top = (fcs & kCrcTopBit) != 0;
        fcs <<= 1;
        if (top != payload.Bit(bit)) {
            fcs ^= kCrcGenerator;
        }
        fcs &= kCrcPreset;
    }
    return fcs;
}

// A 13-bit value with its bits in the opposite order.
std::uint32_t Reversed13(std::uint32_t value) {
    std::uint32_t reversed = 0;
    for (int i = 0; i < kCharacterBits; ++i) {
        reversed = (reversed << 1) | ((value >> i) & 1u);
    }
    return reversed;
}

// The characters with n of 13 bits set, in the published order: counting up, each value
// that is not its own mirror goes at the front followed by its mirror (the mirror is met
// once, and skipped then); each value that is its own mirror goes at the back, filling it
// from the end.
template <std::size_t Length> std::array<std::uint16_t, Length> CharacterTable(int n) {
    std::array<std::uint16_t, Length> table{};
    std::size_t front = 0;
    std::size_t back = Length;
    for (std::uint32_t value = 0; value <= kCharacterMask; ++value) {
        if (std::popcount(value) != n) {
            continue;
        }
        const std::uint32_t mirror = Reversed13(value);
        if (mirror < value) {
            continue;
        }
        if (mirror == value) {
            table[--back] = std::uint16_t(value);
        } else {
            table[front++] = std::uint16_t(value);
            table[front++] = std::uint16_t(mirror);
        }
    }
    return table;
}

struct Tables {
    std::array<std::uint16_t, kFiveOf13Count> fiveOf13 = CharacterTable<kFiveOf13Count>(5);
    std::array<std::uint16_t, kTwoOf13Count> twoOf13 = CharacterTable<kTwoOf13Count>(2);
    // Character -> codeword, -1 for a character in neither table.
    std::array<std::int16_t, kCharacterMask + 1> codewordOf{};

    Tables() {
        codewordOf.fill(-1);
        for (int i = 0; i < kFiveOf13Count; ++i) {
            codewordOf[fiveOf13[std::size_t(i)]] = std::int16_t(i);
        }
        for (int i = 0; i < kTwoOf13Count; ++i) {
            codewordOf[twoOf13[std::size_t(i)]] = std::int16_t(kFiveOf13Count + i);
        }
    }

    std::uint32_t CharacterOf(std::uint32_t codeword) const {
        return codeword < kFiveOf13Count ? fiveOf13[codeword]
                                         : twoOf13[codeword - std::uint32_t(kFiveOf13Count)];
    }
};

const Tables& CharacterTables() {
    static const Tables tables;
    return tables;
}

// Which character bit each bar shows: the descender first, then the ascender. Characters
// are numbered 0 (A) to 9 (J), bits 0 to 12. Every one of the 130 character bits is shown
// by exactly one bar half.
struct BarSource {
    std::uint8_t descenderCharacter;
    std::uint8_t descenderBit;
    std::uint8_t ascenderCharacter;
    std::uint8_t ascenderBit;
};

// clang-format off
constexpr std::array<BarSource, kBarCount> kBarSources = {{
    {7, 2, 4, 3},    {1, 10, 0, 0},   {9, 12, 2, 8},   {5, 5, 6, 11},   {8, 9, 3, 1},
    {0, 1, 5, 12},   {2, 5, 1, 8},    {4, 4, 9, 11},   {6, 3, 8, 10},   {3, 9, 7, 6},
    {5, 11, 1, 4},   {8, 5, 2, 12},   {9, 10, 0, 2},   {7, 1, 6, 7},    {3, 6, 4, 9},
    {0, 3, 8, 6},    {6, 4, 2, 7},    {1, 1, 9, 9},    {7, 10, 5, 2},   {4, 0, 3, 8},
    {6, 2, 0, 4},    {8, 11, 1, 0},   {9, 8, 3, 12},   {2, 6, 7, 7},    {5, 1, 4, 10},
    {1, 12, 6, 9},   {7, 3, 8, 0},    {5, 8, 9, 7},    {4, 6, 2, 10},   {3, 4, 0, 5},
    {8, 4, 5, 7},    {7, 11, 1, 9},   {6, 0, 9, 6},    {0, 6, 4, 8},    {2, 1, 3, 2},
    {5, 9, 8, 12},   {4, 11, 6, 1},   {9, 5, 7, 4},    {3, 3, 1, 2},    {0, 7, 2, 0},
    {1, 3, 4, 1},    {6, 10, 3, 5},   {8, 7, 9, 4},    {2, 11, 5, 6},   {0, 8, 7, 12},
    {4, 2, 8, 1},    {5, 10, 3, 0},   {9, 3, 0, 9},    {6, 5, 2, 4},    {7, 8, 1, 7},
    {5, 0, 4, 5},    {2, 3, 0, 10},   {6, 12, 9, 2},   {3, 11, 1, 6},   {8, 8, 7, 9},
    {5, 4, 0, 11},   {1, 5, 2, 2},    {9, 1, 4, 12},   {8, 3, 6, 6},    {7, 0, 3, 7},
    {4, 7, 7, 5},    {0, 12, 1, 11},  {2, 9, 9, 0},    {6, 8, 5, 3},    {3, 10, 8, 2},
}};
// clang-format on

bool IsAllDigits(const QString& text) {
    for (QChar c : text) {
        if (c < u'0' || c > u'9') {
            return false;
        }
    }
    return true;
}

std::uint32_t DigitAt(const QString& text, qsizetype index) {
    return std::uint32_t(text.at(index).unicode() - u'0');
}

std::uint64_t NumberOf(const QString& digits) {
    std::uint64_t value = 0;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        value = value * 10 + DigitAt(digits, i);
    }
    return value;
}

QString DigitsOf(std::uint64_t value, int length) {
    return QStringLiteral("%1").arg(value, length, 10, QLatin1Char('0'));
}

} // namespace

bool IsValidTracking(const QString& tracking) {
    return tracking.size() == kTrackingLength && IsAllDigits(tracking) && DigitAt(tracking, 1) <= 4;
}

bool IsValidRouting(const QString& routing) {
    const qsizetype n = routing.size();
    return (n == 0 || n == 5 || n == 9 || n == 11) && IsAllDigits(routing);
}

std::optional<QString> Encode(const QString& tracking, const QString& routing) {
    if (!IsValidTracking(tracking) || !IsValidRouting(routing)) {
        return std::nullopt;
    }
    std::uint64_t routingNumber = 0;
    switch (routing.size()) {
    case 5:
        routingNumber = NumberOf(routing) + kRoutingBase5;
        break;
    case 9:
        routingNumber = NumberOf(routing) + kRoutingBase9;
        break;
    case 11:
        routingNumber = NumberOf(routing) + kRoutingBase11;
        break;
    default:
        break;
    }

    // The second tracking digit (0 to 4) counts in base 5, every other digit in base 10.
    Wide payload(routingNumber);
    for (qsizetype i = 0; i < kTrackingLength; ++i) {
        payload.MulAdd(i == 1 ? 5 : 10, DigitAt(tracking, i));
    }
    const std::uint32_t fcs = FrameCheck(payload);

    std::array<std::uint32_t, kCharacterCount> codewords{};
    codewords[kCharacterCount - 1] = payload.DivMod(kLastCodewordRange);
    for (int i = kCharacterCount - 2; i >= 1; --i) {
        codewords[std::size_t(i)] = payload.DivMod(kCodewordRange);
    }
    codewords[0] = payload.DivMod(kFirstCodewordRange);

    codewords[kCharacterCount - 1] *= 2;
    if ((fcs & kCrcTopBit) != 0) {
        codewords[0] += kFirstCodewordRange;
    }

    const Tables& tables = CharacterTables();
    std::array<std::uint32_t, kCharacterCount> characters{};
    for (std::size_t i = 0; i < characters.size(); ++i) {
        characters[i] = tables.CharacterOf(codewords[i]);
        if ((fcs >> i) & 1u) {
            characters[i] = ~characters[i] & kCharacterMask;
        }
    }

    QString bars;
    bars.reserve(kBarCount);
    for (const BarSource& source : kBarSources) {
        const bool descender = (characters[source.descenderCharacter] >> source.descenderBit) & 1u;
        const bool ascender = (characters[source.ascenderCharacter] >> source.ascenderBit) & 1u;
        bars.append(
            QChar(descender ? (ascender ? kFull : kDescender) : (ascender ? kAscender : kTracker)));
    }
    return bars;
}

std::optional<Payload> Decode(const QString& bars) {
    if (bars.size() != kBarCount) {
        return std::nullopt;
    }
    std::array<std::uint32_t, kCharacterCount> characters{};
    for (qsizetype b = 0; b < kBarCount; ++b) {
        const QChar letter = bars.at(b);
        if (letter != kFull && letter != kAscender && letter != kDescender && letter != kTracker) {
            return std::nullopt;
        }
        const BarSource& source = kBarSources[std::size_t(b)];
        if (letter == kFull || letter == kDescender) {
            characters[source.descenderCharacter] |= 1u << source.descenderBit;
        }
        if (letter == kFull || letter == kAscender) {
            characters[source.ascenderCharacter] |= 1u << source.ascenderBit;
        }
    }

    // A character with 8 or 11 bits set was flipped by its check sum bit.
    const Tables& tables = CharacterTables();
    std::uint32_t fcs = 0;
    std::array<std::uint32_t, kCharacterCount> codewords{};
    for (std::size_t i = 0; i < characters.size(); ++i) {
        std::uint32_t character = characters[i];
        const int set = std::popcount(character);
        if (set == kCharacterBits - 5 || set == kCharacterBits - 2) {
            character = ~character & kCharacterMask;
            fcs |= 1u << i;
        }
        const std::int16_t codeword = tables.codewordOf[character];
        if (codeword < 0) {
            return std::nullopt;
        }
        codewords[i] = std::uint32_t(codeword);
    }
    if (codewords[0] >= kFirstCodewordRange) {
        codewords[0] -= kFirstCodewordRange;
        fcs |= kCrcTopBit;
    }
    std::uint32_t& last = codewords[kCharacterCount - 1];
    if (codewords[0] >= kFirstCodewordRange || last % 2 != 0 || last / 2 >= kLastCodewordRange) {
        return std::nullopt;
    }
    last /= 2;

    Wide payload(codewords[0]);
    for (int i = 1; i < kCharacterCount - 1; ++i) {
        payload.MulAdd(kCodewordRange, codewords[std::size_t(i)]);
    }
    payload.MulAdd(kLastCodewordRange, last);
    if (payload.Width() > kPayloadBits || FrameCheck(payload) != fcs) {
        return std::nullopt;
    }

    QString tracking(kTrackingLength, u'0');
    for (int i = kTrackingLength - 1; i >= 0; --i) {
        tracking[i] = QChar(u'0' + payload.DivMod(i == 1 ? 5 : 10));
    }
    const std::optional<std::uint64_t> routingNumber = payload.Low64();
    if (!routingNumber || *routingNumber >= kRoutingEnd) {
        return std::nullopt;
    }
    Payload result;
    result.Tracking = tracking;
    if (*routingNumber >= kRoutingBase11) {
        result.Routing = DigitsOf(*routingNumber - kRoutingBase11, 11);
    } else if (*routingNumber >= kRoutingBase9) {
        result.Routing = DigitsOf(*routingNumber - kRoutingBase9, 9);
    } else if (*routingNumber >= kRoutingBase5) {
        result.Routing = DigitsOf(*routingNumber - kRoutingBase5, 5);
    }
    return result;
}

} // namespace intelligentmail
