#pragma once

#include "catalog/LabelSheet.h"

#include <QList>

// The label type dialog's choices with the installed templates (LabelSheets::Choices of
// LabelTemplates::ReadFolders of the installed folders). Reading a full set of templates
// takes longer than a dialog may wait to open, so it is done once per run and kept, and
// can start in the background when the program starts.
namespace LabelSheets {

// Starts reading the installed templates on a thread of its own, unless a read of the same
// folders has started already.
void StartReadingInstalled();

// The choices, waiting for a read under way. The list is read again only when the installed
// folders are other ones than last time (a folder made or removed, another data folder).
QList<LabelSheet> InstalledChoices();

} // namespace LabelSheets
