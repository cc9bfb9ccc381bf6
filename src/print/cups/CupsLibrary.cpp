#include "CupsLibrary.h"

#include "SharedLibrary.h"

namespace cupslib {

const Functions* Get() {
    static const Functions* const functions = []() -> const Functions* {
        // Never destroyed: a worker still reading the printers when the program ends may be
        // using it while the statics are torn down. Kept loaded to the end.
        static QLibrary* const library = new QLibrary(QStringLiteral("cups"), 2);
        static Functions loaded;
        bool complete = library->load();
#define PLIMBO_CUPS_RESOLVE(name)                                                                  \
    complete = complete && sharedlibrary::Resolve(*library, #name, loaded.name);
        PLIMBO_CUPS_FUNCTIONS(PLIMBO_CUPS_RESOLVE)
#undef PLIMBO_CUPS_RESOLVE
        return complete ? &loaded : nullptr;
    }();
    return functions;
}

} // namespace cupslib
