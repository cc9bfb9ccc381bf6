#include "CupsLibrary.h"

#include "SharedLibrary.h"

namespace cupslib {

const Functions* Get() {
    static const Functions* const functions = []() -> const Functions* {
        // Kept loaded to the program's end (QLibrary unloads only when asked to).
        static QLibrary library(QStringLiteral("cups"), 2);
        static Functions loaded;
        bool complete = library.load();
#define PLIMBO_CUPS_RESOLVE(name)                                                                  \
    complete = complete && sharedlibrary::Resolve(library, #name, loaded.name);
        PLIMBO_CUPS_FUNCTIONS(PLIMBO_CUPS_RESOLVE)
#undef PLIMBO_CUPS_RESOLVE
        return complete ? &loaded : nullptr;
    }();
    return functions;
}

} // namespace cupslib
