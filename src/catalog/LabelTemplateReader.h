#pragma once

#include "catalog/LabelSheet.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// Reads label products from template files in the XML form of common label programs:
//   <Template brand="..." part="..." size="A4|US-Letter|Other|roll|..." description="..."
//             [width="..." height="..."] [equiv="other part of the same brand"]>
//     <Alias brand="..." part="..."/>
//     <Label-rectangle width="..." height="...">
//       <Layout nx="..." ny="..." x0="..." y0="..." dx="..." dy="..."/>
//     </Label-rectangle>
//   </Template>
// with lengths in pt, in, mm, cm or pc. Only rectangular labels with one layout on a page
// can be a label type. Left out: round, elliptic, CD and free-form labels; staggered
// layouts; rolls and templates with no page size (size "roll", or "Other" with no width and
// height); grids that run off their own page. An offset left out (or empty) is 0, as label
// programs read it; so is a pitch, which is harmless only with a single column or row.
namespace LabelTemplates {

struct ReadResult {
    QList<LabelSheet> sheets; // in file order, each alias after its template
    int skipped = 0;          // templates left out (unusable shapes, pages or numbers)
    QString error;            // where the XML broke off; empty when read to its end
};

ReadResult Read(const QByteArray& xml);

// Every *.xml and *.template file of the folders (in name order), equivalents resolved
// across all of them. A missing folder or an unreadable file adds nothing.
ReadResult ReadFolders(const QStringList& folders);

// The template folders of label programs on this machine that exist, the user's own first:
// ~/.config/libglabels/templates and ~/.config/glabels.org/glabels-qt (made with the label
// programs' template designers; XDG_CONFIG_HOME), ~/.glabels (made by hand), then under
// each desktop data folder (XDG_DATA_HOME, XDG_DATA_DIRS) glabels-qt/templates,
// libglabels-3.0/templates and glabels/templates.
QStringList InstalledFolders();

} // namespace LabelTemplates
