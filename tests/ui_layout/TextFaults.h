#pragma once

#include <QStringList>

class QWidget;

// Every shown caption of window whose text is wider (or, wrapped, taller) than the room its
// control gives it, and every hint of an empty box wider than the box, one line each:
// "cmdPrint: "&Drucken" needs 61 pixels, has 52".
QStringList CutTexts(const QWidget& window);

// The access keys that two shown controls of window share, and the menus' entries that share
// one within their menu: "p: cmdPrint \"&Print\", cmdPreview \"&Preview\"". A clash among
// exactly the controls of one of the groups in allowed (object names) is left out.
QStringList AccessKeyClashes(const QWidget& window, const QList<QStringList>& allowed = {});

// Every text window or any of its controls shows (captions, titles, tips, entries, headers,
// accessible names and descriptions, hidden controls too) that is not wholly between the
// marks of the pseudo translation, after leaving out web addresses, the data texts and what
// has no letter. A text equal to one of wholeTexts is not looked into.
QStringList UntranslatedTexts(const QWidget& window, const QStringList& dataTexts,
                              const QStringList& wholeTexts);
