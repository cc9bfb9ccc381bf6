#pragma once

#include <QByteArray>
#include <QPageSize>

// The paper a user of this machine prints on when no printer says otherwise: the paper of
// the locale's LC_PAPER category (A4 in most of the world, Letter in North America).
namespace localepaper {

// The locale that sets the paper, by the C library's precedence: LC_ALL, else LC_PAPER, else
// LANG, the first one set and not empty; "C" when none is.
QByteArray PaperLocaleName();

// The paper of the named locale, read from its LC_PAPER data. The C and POSIX locales, and a
// locale that is not installed here, say nothing about paper: US Letter.
QPageSize PaperOfLocale(const QByteArray& name);

// PaperOfLocale(PaperLocaleName()).
QPageSize UserPaper();

} // namespace localepaper
