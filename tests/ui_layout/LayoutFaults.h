#pragma once

#include <QStringList>

class QWidget;

// Every place in window where a shown control overlaps a shown sibling or reaches past the
// edges of its parent, one line each ("Options page > chkBarcode overlaps lblFeed"). Pages
// stacked one on another (same place, all but the one on top disabled) are not overlaps: only
// the page on top is looked into.
QStringList LayoutFaults(const QWidget& window);
