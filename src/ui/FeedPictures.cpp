#include "FeedPictures.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace FeedPictures {
namespace {

const QColor kPaper(253, 251, 243);
const QColor kEdge(70, 70, 70);
const QColor kStamp(200, 60, 40);
const QColor kInk(47, 79, 143);
const QColor kArrow(30, 120, 40);

// An envelope in rect; upright envelopes are the wide one turned a quarter turn, so the
// stamp corner moves with them.
void DrawEnvelope(QPainter& p, const QRectF& rect, bool front, bool upright) {
    p.setPen(QPen(kEdge, 1));
    p.setBrush(kPaper);
    p.drawRect(rect);
    const double w = rect.width();
    const double h = rect.height();
    if (front) {
        // Stamp at the top-right of the wide envelope: top-left once turned upright.
        const double s = qMin(w, h) * 0.28;
        const QRectF stamp = upright ? QRectF(rect.right() - s - 1.5, rect.bottom() - s - 1.5, s, s)
                                     : QRectF(rect.right() - s - 1.5, rect.top() + 1.5, s, s);
        p.setPen(Qt::NoPen);
        p.setBrush(kStamp);
        p.drawRect(stamp);
        p.setPen(QPen(kInk, 1));
        if (upright) {
            for (int i = 0; i < 3; ++i) {
                const double x = rect.left() + w * (0.35 + 0.15 * i);
                p.drawLine(QPointF(x, rect.top() + h * 0.2), QPointF(x, rect.top() + h * 0.6));
            }
        } else {
            for (int i = 0; i < 3; ++i) {
                const double y = rect.top() + h * (0.45 + 0.15 * i);
                p.drawLine(QPointF(rect.left() + w * 0.35, y), QPointF(rect.left() + w * 0.7, y));
            }
        }
    } else {
        // The flap: two lines from the corners of one long side meeting near the middle.
        p.setPen(QPen(kEdge, 1));
        if (upright) {
            p.drawLine(rect.topLeft(), QPointF(rect.left() + w * 0.55, rect.center().y()));
            p.drawLine(rect.bottomLeft(), QPointF(rect.left() + w * 0.55, rect.center().y()));
        } else {
            p.drawLine(rect.topLeft(), QPointF(rect.center().x(), rect.top() + h * 0.55));
            p.drawLine(rect.topRight(), QPointF(rect.center().x(), rect.top() + h * 0.55));
        }
    }
}

QPixmap Canvas(int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

} // namespace

QPixmap Face(int face, int sizePixels) {
    QPixmap pixmap = Canvas(sizePixels);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const double s = sizePixels;
    DrawEnvelope(p, QRectF(s * 0.1, s * 0.25, s * 0.8, s * 0.5), face == 0, false);
    return pixmap;
}

QPixmap FeedMethod(int method, int sizePixels) {
    QPixmap pixmap = Canvas(sizePixels);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const double s = sizePixels;
    const bool front = method < 6;
    const int inSet = method % 6;
    const bool upright = inSet < 3;
    const int place = inSet % 3; // 0 left, 1 middle, 2 right
    // The feed path: a light band the width of the picture.
    p.fillRect(QRectF(s * 0.05, s * 0.05, s * 0.9, s * 0.68), QColor(228, 232, 238));
    const double w = upright ? s * 0.32 : s * 0.6;
    const double h = upright ? s * 0.6 : s * 0.34;
    const double left = place == 0 ? s * 0.07 : place == 1 ? (s - w) / 2 : s * 0.93 - w;
    const double top = s * 0.72 - h;
    DrawEnvelope(p, QRectF(left, top, w, h), front, upright);
    DrawFeedArrow(p, QPointF(left + w / 2, s * 0.97), QPointF(left + w / 2, s * 0.76));
    return pixmap;
}

void DrawFeedArrow(QPainter& p, QPointF tail, QPointF tip, double scale) {
    const QPointF along = tip - tail;
    const double length = std::hypot(along.x(), along.y());
    if (length <= 0) {
        return;
    }
    const QPointF d = along / length; // towards the printer
    const QPointF n(-d.y(), d.x());   // across the arrow
    p.save();
    p.setPen(QPen(kArrow, 2 * scale));
    p.drawLine(tail, tip - 3 * scale * d);
    QPainterPath head;
    head.moveTo(tip);
    head.lineTo(tip - 4.5 * scale * d - 3.5 * scale * n);
    head.lineTo(tip - 4.5 * scale * d + 3.5 * scale * n);
    head.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(kArrow);
    p.drawPath(head);
    p.restore();
}

QColor FeedArrowColour() {
    return kArrow;
}

QString FaceDescription(int face) {
    return face == 0 ? QCoreApplication::translate("FeedPictures", "Face up")
                     : QCoreApplication::translate("FeedPictures", "Face down");
}

QString FeedMethodWay(int method) {
    // Whole phrases, so that a language can put the words in its own order.
    static const char* const kWays[] = {
        QT_TRANSLATE_NOOP("FeedPictures", "upright at the left, face up"),
        QT_TRANSLATE_NOOP("FeedPictures", "upright in the middle, face up"),
        QT_TRANSLATE_NOOP("FeedPictures", "upright at the right, face up"),
        QT_TRANSLATE_NOOP("FeedPictures", "wide at the left, face up"),
        QT_TRANSLATE_NOOP("FeedPictures", "wide in the middle, face up"),
        QT_TRANSLATE_NOOP("FeedPictures", "wide at the right, face up"),
        QT_TRANSLATE_NOOP("FeedPictures", "upright at the left, face down"),
        QT_TRANSLATE_NOOP("FeedPictures", "upright in the middle, face down"),
        QT_TRANSLATE_NOOP("FeedPictures", "upright at the right, face down"),
        QT_TRANSLATE_NOOP("FeedPictures", "wide at the left, face down"),
        QT_TRANSLATE_NOOP("FeedPictures", "wide in the middle, face down"),
        QT_TRANSLATE_NOOP("FeedPictures", "wide at the right, face down"),
    };
    return QCoreApplication::translate("FeedPictures",
                                       kWays[qBound(0, (method < 6 ? 0 : 6) + method % 6, 11)]);
}

QString FeedMethodDescription(int method) {
    //: %1 is the way the envelope goes in, e.g. "upright at the left, face up".
    return QCoreApplication::translate("FeedPictures", "Feed %1").arg(FeedMethodWay(method));
}

} // namespace FeedPictures
