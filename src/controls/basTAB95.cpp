#include "basTAB95.h"

#include "ControlLook.h"
#include "PixelLines.h"
#include "Tab95Surface.h"

#include <QFontMetrics>
#include <QPainter>
#include <QWidget>
#include <cmath>

namespace {

// Tab geometry, in P units (one pixel at the screen's own resolution).
constexpr int kTabHeight = 21;
constexpr int kTabSpace = 16;
constexpr int kTabIndent = 3;

QWidget* PageOf(const QList<QWidget*>& pages, int n) {
    return n >= 1 && n <= pages.size() ? pages[n - 1] : nullptr;
}

// Draws in twips on the surface's pixels.
class TwipsPainter {
public:
    TwipsPainter(QPainter& painter, double scale) : painter_(painter), scale_(scale) {}
    int Px(double twips) const { return int(std::lround(twips / scale_)); }
    void Line(double x1, double y1, double x2, double y2, const QColor& color) {
        PixelLines::Line(painter_, QPoint(Px(x1), Px(y1)), QPoint(Px(x2), Px(y2)), color);
    }
    void Box(double x1, double y1, double x2, double y2, const QColor& color) {
        PixelLines::FillBox(painter_, QPoint(Px(x1), Px(y1)), QPoint(Px(x2), Px(y2)), color);
    }
    // Text with its top left corner at x, y.
    void Print(double x, double y, const QString& text, const QColor& color) {
        painter_.setPen(color);
        const QFontMetrics metrics(painter_.font());
        painter_.drawText(QPoint(Px(x), Px(y) + metrics.ascent()), text);
    }

private:
    QPainter& painter_;
    double scale_;
};

} // namespace

void basTAB95::TakeScreenUnits(const Tab95Surface& surface) {
    p_ = ControlLook::WholeTwipsPerPixelX(&surface);
    q_ = ControlLook::WholeTwipsPerPixelY(&surface);
    tabHeight_ = kTabHeight * p_;
    tabSpace_ = kTabSpace * p_;
    tabIndent_ = kTabIndent * p_;
}

double basTAB95::CaptionWidth(const Tab95Surface& surface, const QStringList& captions,
                              int n) const {
    const QString caption = n >= 1 && n <= captions.size() ? captions[n - 1] : QString();
    return QFontMetrics(surface.font()).horizontalAdvance(caption) * surface.TwipsPerPixel();
}

double basTAB95::TabLeft(const Tab95Surface& surface, const QStringList& captions, int n) const {
    double left = tabIndent_;
    for (int k = 1; k < n; ++k) {
        left += CaptionWidth(surface, captions, k) + tabSpace_ + p_;
    }
    return left;
}

void basTAB95::InitTabs(Tab95Surface& surface, const QList<QWidget*>& pages, qint16 count,
                        qint16& currTab, const QStringList& captions) {
    TakeScreenUnits(surface);
    QFont font = surface.font();
    font.setBold(false);
    surface.setFont(font);
    surface.SetBackColor(ControlLook::ButtonFace());
    surface.SetForecolor(ControlLook::ButtonText());

    const double scale = surface.TwipsPerPixel();
    const double width = surface.width() * scale;
    const double height = surface.height() * scale;
    const auto px = [scale](double twips) { return int(std::lround(twips / scale)); };
    for (int i = 0; i < count && i < pages.size(); ++i) {
        QWidget* page = pages[i];
        page->setGeometry(px(2.0 * p_), px(tabHeight_ + q_), px(width - 4.0 * p_),
                          px(height - (tabIndent_ + tabHeight_)));
        QPalette palette = page->palette();
        palette.setColor(QPalette::Window, ControlLook::ButtonFace());
        page->setPalette(palette);
        page->setAutoFillBackground(true);
    }
    if (currTab == 0) {
        currTab = 1;
    }
    qint16 hit = 0;
    TabMouseDown(surface, pages, count, currTab, captions, 0, 0, hit);
}

void basTAB95::TabMouseDown(Tab95Surface& surface, const QList<QWidget*>& pages, qint16 count,
                            qint16& currTab, const QStringList& captions, float x, float y,
                            qint16& hitTab) {
    if (p_ == 0) {
        TakeScreenUnits(surface);
    }
    if (currTab != 0 && currTab <= count) {
        ShowTab(surface, pages, count, currTab, captions);
        return;
    }
    if (y > tabHeight_ || y < tabIndent_) {
        return;
    }
    double edge = tabIndent_;
    for (qint16 n = 1; n <= count; ++n) {
        edge += CaptionWidth(surface, captions, n) + tabSpace_ + p_;
        if (x < edge) {
            currTab = n;
            hitTab = n;
            ShowTab(surface, pages, count, currTab, captions);
            return;
        }
    }
}

void basTAB95::ShowTab(Tab95Surface& surface, const QList<QWidget*>& pages, qint16 count,
                       qint16 currTab, const QStringList& captions) {
    if (p_ == 0) {
        TakeScreenUnits(surface);
    }
    surface.Cls();
    QPainter painter(&surface.Image());
    painter.setFont(surface.font());
    DrawTabs(painter, surface, pages, count, currTab, captions);

    const double scale = surface.TwipsPerPixel();
    const double wd = surface.width() * scale;
    const double ht = surface.height() * scale;
    const double p = p_;
    const QColor light = ControlLook::ButtonHighlight();
    const QColor shadow = ControlLook::ButtonShadow();
    TwipsPainter t(painter, scale);
    t.Line(p, tabHeight_, wd, tabHeight_, light);
    t.Line(0, tabHeight_, 0, ht, light);
    t.Line(0, ht - p, wd, ht - p, shadow);
    t.Line(wd - p, tabHeight_, wd - p, ht - p, shadow);
    t.Line(p, ht - 2 * p, wd - p, ht - 2 * p, shadow);
    t.Line(wd - 2 * p, tabHeight_ + p, wd - 2 * p, ht - 2 * p, shadow);

    // A tab the host does not have names no page and no caption.
    if (currTab >= 1 && currTab <= count) {
        DrawSelectedTab(painter, surface, pages, currTab, captions);
    }
    RecordTabs(surface, count, currTab, captions);
    surface.update();
}

void basTAB95::RecordTabs(Tab95Surface& surface, qint16 count, qint16 currTab,
                          const QStringList& captions) const {
    const double scale = surface.TwipsPerPixel();
    const auto px = [scale](double twips) { return int(std::lround(twips / scale)); };
    const double p = p_;
    QList<Tab95Surface::Tab> tabs;
    for (int n = 1; n <= count; ++n) {
        double left = TabLeft(surface, captions, n);
        double right = left + CaptionWidth(surface, captions, n) + tabSpace_;
        double top = tabIndent_;
        if (n == currTab) {
            left -= 3 * p;
            right += 3 * p;
            top = p;
        }
        tabs.append({captions.value(n - 1),
                     QRect(QPoint(px(left), px(top)), QPoint(px(right), px(tabHeight_)))});
    }
    surface.SetTabs(tabs, currTab);
}

void basTAB95::DrawTabs(QPainter& painter, Tab95Surface& surface, const QList<QWidget*>& pages,
                        qint16 count, qint16 currTab, const QStringList& captions) {
    TwipsPainter t(painter, surface.TwipsPerPixel());
    const double p = p_;
    const QColor light = ControlLook::ButtonHighlight();
    const QColor shadow = ControlLook::ButtonShadow();
    for (int n = count; n >= 1; --n) {
        if (n == currTab) {
            continue;
        }
        if (QWidget* page = PageOf(pages, n)) {
            page->setEnabled(false);
            // Covered pages are hidden too, so that a screen reader's review of the window
            // reads only the page shown.
            page->hide();
        }
        const double tw = CaptionWidth(surface, captions, n);
        const double l = TabLeft(surface, captions, n);
        const double w = tw + tabSpace_;
        const double r = l + w;
        t.Line(l + p, tabHeight_, l + p, tabIndent_, light);
        t.Line(l + 2 * p, tabIndent_, r - p, tabIndent_, light);
        t.Line(r - p, tabHeight_, r - p, tabIndent_, shadow);
        t.Line(r, tabHeight_, r, tabIndent_ + p, shadow);
        const double th = QFontMetrics(surface.font()).height() * surface.TwipsPerPixel();
        t.Print(l + (w - tw) / 2, 2 * p + (tabHeight_ - th) / 2, captions.value(n - 1),
                surface.Forecolor());
    }
}

void basTAB95::DrawSelectedTab(QPainter& painter, Tab95Surface& surface,
                               const QList<QWidget*>& pages, qint16 currTab,
                               const QStringList& captions) {
    if (QWidget* page = PageOf(pages, currTab)) {
        page->raise();
        page->setEnabled(true);
        page->show();
    }
    TwipsPainter t(painter, surface.TwipsPerPixel());
    const double p = p_;
    const double tw = CaptionWidth(surface, captions, currTab);
    const double w = tw + tabSpace_;
    const double l = TabLeft(surface, captions, currTab) - 3 * p;
    const double r = TabLeft(surface, captions, currTab) + w + 3 * p;
    const QColor light = ControlLook::ButtonHighlight();
    const QColor shadow = ControlLook::ButtonShadow();
    t.Box(l + p, tabIndent_, r - p, tabHeight_ + p, surface.BackColor());
    t.Line(l, tabHeight_, l, p, light);
    t.Line(l + p, p, r - p, p, light);
    t.Line(r, tabHeight_ - p, r, 2 * p, shadow);
    t.Line(r - p, tabHeight_, r - p, p, shadow);
    const double th = QFontMetrics(surface.font()).height() * surface.TwipsPerPixel();
    t.Print(l + ((w + 6 * p) - tw) / 2, (tabHeight_ - th) / 2, captions.value(currTab - 1),
            surface.Forecolor());
}
