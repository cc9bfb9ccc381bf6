#pragma once

namespace basStoreLimits {

// Slot numbers, and the item data of the lists that show them, fit in 16 signed bits.
constexpr int kMaxEntries = 32767;

// The version item on the first line of every data file.
inline constexpr char kVersion[] = "2.1";

} // namespace basStoreLimits
