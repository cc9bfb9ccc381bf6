#pragma once

#include "FuzzSupport.h"
#include "store/RecordNumbers.h"

#include <QByteArray>
#include <QList>
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string_view>

// One input through one store, in memory: the store reads the bytes as its load reads a
// file's (LoadBytes), and a save is judged by what it would write (PlannedWrite); the file
// edge around them only reads and writes bytes. The first byte picks the answer to every
// read-error question (odd: Yes, even: No), the rest is the data file. Checked beyond
// "no crash":
// - No ends the reading at the first failure: at most one question;
// - a file that was not read wholly is left byte for byte as it was by a save of the
//   unchanged store, and no backup is made; unless it held nothing a save could lose
//   (nothing was read, and nothing but blanks follows its first line): such a file is
//   rewritten as an empty store, so that it is not asked about at every start;
// - the collection read, saved into a new file and loaded again, is the same collection
//   (Ops::Same: numbers compared in the form the file holds them), read without a question;
// - saving that loaded store again writes the very same bytes, unless it holds a number of
//   ten digits or more that seven digits cannot hold as it was: then it moves once.
//
// Ops: using Record, Store; Load(Store&, const std::optional<QByteArray>& bytes);
// std::optional<SyncedFile::StoreWrite> Planned(const Store&); QList<Record> Items(const
// Store&); void Put(Store&, const QList<Record>&); bool Same(const Record&, const Record&);
// bool Inexact(const Record&).
namespace fuzz {

// A number as the file holds it: seven significant digits, read back as the nearest float.
// Where floats lie further apart than the seventh digit does (from about 8.6e9 up, most of
// all just under a power of ten), that nearest float may print differently, within one unit
// of the seventh digit; it then stays as read (checked below).
constexpr float kInexactFrom = 8.0e9f;

inline bool SameWrittenNumber(float a, float b) {
    if (std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b)) {
        return true; // the very same float: the same text
    }
    basRecordNumbers::SingleText textA;
    basRecordNumbers::SingleText textB;
    const int lengthA = basRecordNumbers::FormatSingleInto(a, textA);
    const int lengthB = basRecordNumbers::FormatSingleInto(b, textB);
    return std::string_view(textA.data(), lengthA) == std::string_view(textB.data(), lengthB) ||
           (std::fabs(a) >= kInexactFrom &&
            std::fabs(double(a) - double(b)) <= 1e-6 * std::fabs(double(a)));
}

inline bool AnyInexact(std::initializer_list<float> numbers) {
    return std::any_of(numbers.begin(), numbers.end(),
                       [](float n) { return std::fabs(n) >= kInexactFrom; });
}

// Nothing but spaces, tabs and line breaks after the first line break.
inline bool OnlyFirstLineHoldsText(const QByteArray& bytes) {
    const qsizetype lf = bytes.indexOf('\n');
    const qsizetype cr = bytes.indexOf('\r');
    const qsizetype end = lf < 0 ? cr : cr < 0 ? lf : std::min(lf, cr);
    if (end < 0) {
        return true;
    }
    for (qsizetype i = end; i < bytes.size(); ++i) {
        const char c = bytes.at(i);
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n') {
            return false;
        }
    }
    return true;
}

template <class Ops> void StoreRoundTrip(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return;
    }
    const int answer = (data[0] & 1) ? UserPrompts::kYes : UserPrompts::kNo;
    const QByteArray input(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));

    // The paths only name the files in messages: nothing is read or written.
    FixedPrompts prompts(answer);
    typename Ops::Store original(QStringLiteral("input.dat"), prompts);
    Ops::Load(original, input);
    const QList<typename Ops::Record> read = Ops::Items(original);
    if (answer == UserPrompts::kNo) {
        FUZZ_CHECK(prompts.questions <= 1);
    }
    if (prompts.questions > 0) {
        const auto plan = Ops::Planned(original);
        // A save writes only where the file would change.
        if (plan && plan->bytes != input) {
            FUZZ_CHECK(read.isEmpty());
            FUZZ_CHECK(OnlyFirstLineHoldsText(input));
            FUZZ_CHECK(plan->bytes == QByteArray("\"2.1\"\r\n"));
            FUZZ_CHECK(!plan->keepBackup);
        }
    }

    FixedPrompts copyPrompts(UserPrompts::kNo);
    typename Ops::Store copy(QStringLiteral("copy.dat"), copyPrompts);
    Ops::Load(copy, std::nullopt); // no file yet: an empty collection that may be saved
    Ops::Put(copy, read);
    const auto copyPlan = Ops::Planned(copy);
    FUZZ_CHECK(copyPlan && !copyPlan->keepBackup);
    const QByteArray written = copyPlan->bytes;

    typename Ops::Store reloaded(QStringLiteral("copy.dat"), copyPrompts);
    Ops::Load(reloaded, written);
    FUZZ_CHECK(copyPrompts.questions == 0 && copyPrompts.infos == 0);
    const QList<typename Ops::Record> back = Ops::Items(reloaded);
    FUZZ_CHECK(back.size() == read.size());
    for (qsizetype i = 0; i < read.size(); ++i) {
        FUZZ_CHECK(Ops::Same(read[i], back[i]));
    }
    const auto again = Ops::Planned(reloaded);
    FUZZ_CHECK(again);
    if (again->bytes != written) {
        // Only a number the file cannot hold as it was moves, once, and then stays.
        FUZZ_CHECK(std::any_of(back.begin(), back.end(), Ops::Inexact));
        typename Ops::Store third(QStringLiteral("copy.dat"), copyPrompts);
        Ops::Load(third, again->bytes);
        const auto stable = Ops::Planned(third);
        FUZZ_CHECK(stable && stable->bytes == again->bytes);
    }
}

} // namespace fuzz
