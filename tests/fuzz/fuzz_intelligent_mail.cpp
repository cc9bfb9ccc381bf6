// The Intelligent Mail encoder and decoder are each other's inverse: a tracking and routing
// code that encodes gives 65 bars that decode to it, and 65 bars that decode give back the
// same bars when the result is encoded again. Input: "tracking,routing" text, or any bytes
// read as bars (two bits a bar).
#include "FuzzSupport.h"
#include "print/IntelligentMail.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::StartQt();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace intelligentmail;
    const QString text = QString::fromLatin1(reinterpret_cast<const char*>(data), qsizetype(size));

    const qsizetype comma = text.indexOf(u',');
    const QString tracking = comma < 0 ? text : text.left(comma);
    const QString routing = comma < 0 ? QString() : text.mid(comma + 1);
    const std::optional<QString> bars = Encode(tracking, routing);
    FUZZ_CHECK(bars.has_value() == (IsValidTracking(tracking) && IsValidRouting(routing)));
    if (bars) {
        FUZZ_CHECK(bars->size() == kBarCount);
        const std::optional<Payload> back = Decode(*bars);
        FUZZ_CHECK(back.has_value());
        FUZZ_CHECK(back->Tracking == tracking && back->Routing == routing);
    }

    // The letters as given, and the bytes as bars.
    const QString letters = QStringLiteral("FADT");
    QString read;
    for (std::size_t i = 0; i < size && read.size() < kBarCount; ++i) {
        read.append(letters.at(data[i] % 4));
    }
    for (const QString& candidate : {text, read}) {
        if (const std::optional<Payload> payload = Decode(candidate)) {
            FUZZ_CHECK(IsValidTracking(payload->Tracking) && IsValidRouting(payload->Routing));
            FUZZ_CHECK(Encode(payload->Tracking, payload->Routing) == candidate);
        }
    }
    return 0;
}
