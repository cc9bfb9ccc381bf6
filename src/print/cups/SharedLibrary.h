#pragma once

#include <QLibrary>

// A system library opened when first needed rather than when the program starts.
namespace sharedlibrary {

// Points function at the library's symbol; false when the library lacks it.
template <typename Function>
bool Resolve(QLibrary& library, const char* symbol, Function& function) {
    function = reinterpret_cast<Function>(library.resolve(symbol));
    return function != nullptr;
}

} // namespace sharedlibrary
