#pragma once

#include <QColor>
#include <QImage>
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

Q_SIGNALS:
    // Any mouse button pressed on the surface, at x and y in twips; shift: 1 Shift, 2 Ctrl,
    // 4 Alt.
    void MouseDown(Qt::MouseButton button, int shift, float xTwips, float yTwips);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QImage image_;
    QColor backColor_;
    QColor foreColor_;
};
