#include "TabbedListWidget.h"

#include <QFontMetrics>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>

namespace {

// Draws an entry's tab-separated pieces at the list's stops, scrolled sideways.
class TabStopDelegate : public QStyledItemDelegate {
public:
    explicit TabStopDelegate(TabbedListWidget* list) : QStyledItemDelegate(list), list_(list) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        const QString text = opt.text;
        opt.text.clear();
        const QWidget* widget = opt.widget;
        QStyle* style = widget ? widget->style() : nullptr;
        if (style) {
            style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
        }
        painter->save();
        const bool selected = opt.state & QStyle::State_Selected;
        painter->setPen(opt.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        painter->setFont(opt.font);
        const QList<int> stops = list_->TabStopPixels();
        const QStringList pieces = text.split(QLatin1Char('\t'));
        // The view has already moved the row's rectangle by the sideways scroll.
        const QFontMetrics metrics(opt.font);
        int x = 2;
        int nextStop = 0;
        for (int i = 0; i < pieces.size(); ++i) {
            if (i > 0) {
                while (nextStop < stops.size() && stops[nextStop] <= x) {
                    ++nextStop;
                }
                x = nextStop < stops.size() ? stops[nextStop]
                                            : x + metrics.horizontalAdvance(QLatin1Char(' ')) * 8;
            }
            const QRect r(opt.rect.left() + x, opt.rect.top(),
                          metrics.horizontalAdvance(pieces[i]) + 1, opt.rect.height());
            painter->drawText(r, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine, pieces[i]);
            x += metrics.horizontalAdvance(pieces[i]);
        }
        painter->restore();
    }

    // Every row is as wide as the scrolling width, so its background and text scroll
    // together and the view's own range is the list's.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.setWidth(qMax(size.width(), list_->HorizontalExtent()));
        return size;
    }

private:
    TabbedListWidget* list_;
};

} // namespace

TabbedListWidget::TabbedListWidget(QWidget* parent) : QListWidget(parent) {
    setItemDelegate(new TabStopDelegate(this));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, viewport(),
            qOverload<>(&QWidget::update));
}

void TabbedListWidget::SetTabStops(const QList<int>& dialogUnitStops) {
    dialogUnitStops_ = dialogUnitStops;
    viewport()->update();
}

void TabbedListWidget::SetHorizontalExtent(int pixels) {
    horizontalExtent_ = pixels;
    scheduleDelayedItemsLayout(); // the rows take the new width
    UpdateScrollRange();
}

QList<int> TabbedListWidget::TabStopPixels() const {
    const QFontMetrics metrics(font());
    // The average character width over the alphabet, as dialog units are defined.
    const QString alphabet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    const double average = metrics.horizontalAdvance(alphabet) / double(alphabet.size());
    QList<int> pixels;
    pixels.reserve(dialogUnitStops_.size());
    for (int units : dialogUnitStops_) {
        pixels.append(int(units * average / 4.0 + 0.5));
    }
    return pixels;
}

void TabbedListWidget::resizeEvent(QResizeEvent* event) {
    QListWidget::resizeEvent(event);
    UpdateScrollRange();
}

void TabbedListWidget::updateGeometries() {
    QListWidget::updateGeometries();
    UpdateScrollRange();
}

void TabbedListWidget::UpdateScrollRange() {
    // Showing or hiding the bar resizes the viewport, which lays the view out again and
    // comes back here: only act when the range really changes.
    const int overflow = qMax(0, horizontalExtent_ - viewport()->width());
    QScrollBar* bar = horizontalScrollBar();
    if (bar->minimum() != 0 || bar->maximum() != overflow) {
        bar->setRange(0, overflow);
    }
    if (bar->pageStep() != viewport()->width()) {
        bar->setPageStep(viewport()->width());
    }
}
