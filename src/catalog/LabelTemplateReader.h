#pragma once

#include "catalog/LabelSheet.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// Reads label products from template files in the XML form of common label programs:
//   <Template brand="..." part="..." size="A4|US-Letter|..." description="..."
//             [equiv="other part of the same brand"]>
//     <Alias brand="..." part="..."/>
//     <Label-rectangle width="..." height="...">
//       <Layout nx="..." ny="..." x0="..." y0="..." dx="..." dy="..."/>
//     </Label-rectangle>
//   </Template>
// with lengths in pt, in, mm, cm or pc. Only rectangular labels with one layout can be a
// label type; round, elliptic, CD and free-form labels and staggered layouts are left out.
namespace LabelTemplates {

struct ReadResult {
    QList<LabelSheet> sheets; // in file order, each alias after its template
    int skipped = 0;          // templates left out (other shapes, unreadable numbers)
    QString error;            // where the XML broke off; empty when read to its end
};

ReadResult Read(const QByteArray& xml);

// Every *.xml file of the folders (in name order), equivalents resolved across all of them.
// A missing folder or an unreadable file adds nothing.
ReadResult ReadFolders(const QStringList& folders);

// The template folders of label programs installed on this machine, in the data folders of
// the desktop (user's first); only those that exist.
QStringList InstalledFolders();

} // namespace LabelTemplates
