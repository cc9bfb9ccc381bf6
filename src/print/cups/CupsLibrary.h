#pragma once

#include <cups/cups.h>
#include <cups/ppd.h>

// libcups, loaded the first time the printers are asked for instead of when the program
// starts: the library and the ones it pulls in (TLS, Kerberos, Avahi) cost milliseconds
// before the window could show. The calls go through the table below, typed from libcups'
// own declarations.
namespace cupslib {

// clang-format off
#define PLIMBO_CUPS_FUNCTIONS(F)                                                               \
    F(cupsAddOption) F(cupsCancelDestJob) F(cupsCopyDestInfo) F(cupsCreateDestJob)             \
    F(cupsDoRequest) F(cupsEncryption) F(cupsFindDestDefault) F(cupsFindDestSupported)         \
    F(cupsFinishDestDocument) F(cupsFreeDestInfo) F(cupsFreeDests) F(cupsFreeOptions)          \
    F(cupsGetDests2) F(cupsGetNamedDest) F(cupsGetOption) F(cupsGetPPD3)                       \
    F(cupsLastErrorString) F(cupsMarkOptions) F(cupsServer) F(cupsStartDestDocument)           \
    F(cupsWriteRequestData) F(httpClose) F(httpConnect2) F(httpSetTimeout) F(ippDelete)        \
    F(ippFindAttribute) F(ippGetCollection) F(ippGetCount) F(ippGetInteger) F(ippGetString)    \
    F(ippNewRequest) F(ippPort) F(ppdClose) F(ppdFindMarkedChoice) F(ppdFindOption)            \
    F(ppdMarkDefaults) F(ppdOpenFile) F(ppdPageSize) F(pwgMediaForLegacy) F(pwgMediaForPPD)    \
    F(pwgMediaForPWG)
// clang-format on

// The PPD calls are deprecated in libcups but remain the only source of the slots' names.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
struct Functions {
#define PLIMBO_CUPS_POINTER(name) decltype(&::name) name = nullptr;
    PLIMBO_CUPS_FUNCTIONS(PLIMBO_CUPS_POINTER)
#undef PLIMBO_CUPS_POINTER
};
#pragma GCC diagnostic pop

// The library's calls, loaded on the first call from any thread; null when libcups cannot be
// loaded or lacks one of them, which the callers take as a print server that cannot be
// reached.
const Functions* Get();

// The calls, for code reached only once Get() gave them (through an open connection).
inline const Functions& Loaded() {
    return *Get();
}

} // namespace cupslib
