#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QRect>
#include <QString>
#include <QWidget>

// The drawing surface of the tab strip. What is drawn goes into a persistent image that the
// surface repaints itself from, so the strip is drawn only when the tab changes.
class Tab95Surface : public QWidget {
    Q_OBJECT
public:
    explicit Tab95Surface(QWidget* parent = nullptr);

    QImage& Image() { return image_; }
    const QImage& Image() const { return image_; }
    // Clears the image to the back colour.
    void Cls();
    QColor BackColor() const { return backColor_; }
    void SetBackColor(const QColor& color);
    QColor Forecolor() const { return foreColor_; }
    void SetForecolor(const QColor& color);
    // Exact twips per pixel at the surface's logical dpi.
    double TwipsPerPixel() const;

    // One drawn tab: its caption and where it is drawn, in the surface's pixels.
    struct Tab {
        QString caption;
        QRect rect;
    };
    // What the strip shows, recorded each time it is drawn so that assistive tools can read
    // the tabs out of the picture; current is 1..count, 0 when no tab is current.
    void SetTabs(const QList<Tab>& tabs, int current);
    const QList<Tab>& Tabs() const { return tabs_; }
    int CurrentTab() const { return currentTab_; }
    // Presses tab n (1..count) as a left mouse button press on its middle would, so the host
    // switches pages exactly as it does for the mouse.
    void PressTab(int n);
    // The widgets placed on the surface, in the order they were placed there (raising a
    // page to the top changes the order of the children, not this one).
    QList<QWidget*> PlacedWidgets() const;

Q_SIGNALS:
    // Any mouse button pressed on the surface, at x and y in twips; shift: 1 Shift, 2 Ctrl,
    // 4 Alt.
    void MouseDown(Qt::MouseButton button, int shift, float xTwips, float yTwips);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void childEvent(QChildEvent* event) override;

private:
    QImage image_;
    QColor backColor_;
    QColor foreColor_;
    QList<Tab> tabs_;
    QList<QObject*> placed_;
    int currentTab_ = 0;
};
