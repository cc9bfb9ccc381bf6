#pragma once

#include "PdfJob.h"
#include "print/SavedFileNotifier.h"

#include <QString>

// The built-in "Save as PDF" printer's destination: each document becomes a new file in a
// folder, named by its title and the time, never overwriting an earlier one.
class PdfFolderSink : public PdfJobSink {
public:
    explicit PdfFolderSink(const QString& folder = DefaultFolder());

    // The user's documents folder + "/Plimbo".
    static QString DefaultFolder();
    QString Folder() const { return folder_; }
    // The file the last delivered document went to; empty before the first.
    QString LastSavedPath() const { return lastSavedPath_; }

    // Told of every file saved; null tells no one.
    void SetNotifier(SavedFileNotifier* notifier) { notifier_ = notifier; }

    void Deliver(const PdfJob& job) override;

private:
    SavedFileNotifier* notifier_ = nullptr;
    QString folder_;
    QString lastSavedPath_;
};
