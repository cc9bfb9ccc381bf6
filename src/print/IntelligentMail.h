#pragma once

#include <QString>
#include <optional>

// The Intelligent Mail barcode (IMb) of the US Postal Service: 20 tracking digits and a
// routing code of none, 5, 9 or 11 digits, encoded as 65 bars of four kinds. Toolkit-free:
// the drawing lives with the envelope job.
namespace intelligentmail {

inline constexpr int kTrackingLength = 20;
inline constexpr int kBarCount = 65;

// The bar letters: full, ascender, descender, tracker.
inline constexpr char16_t kFull = u'F';
inline constexpr char16_t kAscender = u'A';
inline constexpr char16_t kDescender = u'D';
inline constexpr char16_t kTracker = u'T';

// What a barcode holds: the 20 tracking digits and the routing digits (empty, 5, 9 or 11).
struct Payload {
    QString Tracking;
    QString Routing;

    friend bool operator==(const Payload&, const Payload&) = default;
};

// True for 20 digits whose second digit is 0 to 4.
bool IsValidTracking(const QString& tracking);

// True for the empty text or 5, 9 or 11 digits.
bool IsValidRouting(const QString& routing);

// The 65 bar letters (F, A, D, T), left to right; none when the tracking or the routing is
// not valid. Nothing is padded or guessed.
std::optional<QString> Encode(const QString& tracking, const QString& routing);

// The tracking and routing digits of 65 bar letters; none when the letters are no valid
// barcode (a wrong length, a letter other than F, A, D or T, a character outside both
// character tables, a wrong orientation or check sum, a routing number out of range).
std::optional<Payload> Decode(const QString& bars);

} // namespace intelligentmail
