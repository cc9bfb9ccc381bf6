#include "StandardChoiceBox.h"

#include "DialogLayout.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QScrollBar>
#include <QSignalBlocker>

namespace {

// As high as the dialogs' input boxes, in twips.
constexpr double kBoxHeight = 315;

} // namespace

namespace DialogParts {

QComboBox* StandardChoiceBox(QWidget* parent, const char* name, const QStringList& entries,
                             const DialogLayout& twips, double left, double top, double width) {
    auto* box = new QComboBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setEditable(false);
    box->setMaxVisibleItems(20);
    box->addItems(entries);
    box->setCurrentIndex(-1);
    box->setGeometry(twips.Rect(left, top, width, kBoxHeight));
    // Entries are longer than the box: the open list shows them whole.
    QAbstractItemView* list = box->view();
    list->setMinimumWidth(list->sizeHintForColumn(0) +
                          list->verticalScrollBar()->sizeHint().width() + 8);
    return box;
}

void ClearStandardChoice(QComboBox& box) {
    const QSignalBlocker quiet(box);
    box.setCurrentIndex(-1);
}

} // namespace DialogParts
