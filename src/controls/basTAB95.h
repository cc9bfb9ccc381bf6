#pragma once

#include <QList>
#include <QStringList>
#include <QtGlobal>

class QPainter;
class QWidget;
class Tab95Surface;

// Turns a drawing surface and its page containers into a tabbed notebook: a row of tabs
// across the top, a raised frame about the pages, the current page in front and enabled and
// the others disabled. The host keeps the current tab (1..count) and passes the pages (tab n
// owns pages[n - 1], children of the surface) and the captions (caption n is
// captions[n - 1]) on every call.
class basTAB95 {
public:
    // Places the pages, makes a current tab of 0 into 1 and draws.
    void InitTabs(Tab95Surface& surface, const QList<QWidget*>& pages, qint16 count,
                  qint16& currTab, const QStringList& captions);
    // With a current tab of 0 (or above count) the press at x, y (twips) is hit-tested: a hit
    // sets currTab and hitTab and draws, a miss changes nothing. Otherwise draws currTab.
    void TabMouseDown(Tab95Surface& surface, const QList<QWidget*>& pages, qint16 count,
                      qint16& currTab, const QStringList& captions, float x, float y,
                      qint16& hitTab);
    // Redraws the whole strip with currTab in front. A tab outside 1..count draws every tab
    // unselected and leaves every page disabled.
    void ShowTab(Tab95Surface& surface, const QList<QWidget*>& pages, qint16 count, qint16 currTab,
                 const QStringList& captions);

    // The unit of every distance: the screen's twips per pixel, whole.
    qint16 P() const { return p_; }
    qint16 Q() const { return q_; }

private:
    void TakeScreenUnits(const Tab95Surface& surface);
    void DrawTabs(QPainter& painter, Tab95Surface& surface, const QList<QWidget*>& pages,
                  qint16 count, qint16 currTab, const QStringList& captions);
    void DrawSelectedTab(QPainter& painter, Tab95Surface& surface, const QList<QWidget*>& pages,
                         qint16 currTab, const QStringList& captions);
    // Tells the surface which tabs it shows and where, for assistive tools.
    void RecordTabs(Tab95Surface& surface, qint16 count, qint16 currTab,
                    const QStringList& captions) const;
    double CaptionWidth(const Tab95Surface& surface, const QStringList& captions, int n) const;
    double TabLeft(const Tab95Surface& surface, const QStringList& captions, int n) const;

    qint16 p_ = 0;
    qint16 q_ = 0;
    double tabHeight_ = 0;
    double tabSpace_ = 0;
    double tabIndent_ = 0;
};
