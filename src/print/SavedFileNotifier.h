#pragma once

#include <QString>

// Tells the user where a printed document was saved as a file. The window gives the
// built-in PDF printer a desktop notification; the list commands print the path instead.
class SavedFileNotifier {
public:
    virtual ~SavedFileNotifier() = default;
    // path: the saved file's full path. Must not throw: the document is saved either way.
    virtual void FileSaved(const QString& path) = 0;
};
