#pragma once

#include <QColor>
#include <QPixmap>
#include <QPointF>
#include <QString>

class QPainter;

// The pictures of the Options page's face and feed-method buttons, drawn in code.
namespace FeedPictures {

// Face 0 shows an envelope's front with stamp and address lines, face 1 its back and flap.
QPixmap Face(int face, int sizePixels);

// Feed methods 0-5 show the front, 6-11 the back; the first row of each set (0-2, 6-8)
// stands the envelope upright, the second (3-5, 9-11) lays it wide; within a row it sits
// at the left, middle or right of the feed path. An arrow below points into the printer.
QPixmap FeedMethod(int method, int sizePixels);

// The green arrow that points into the printer, from tail to tip, at scale times the size
// the feed-method pictures draw it; and its colour.
void DrawFeedArrow(QPainter& p, QPointF tail, QPointF tip, double scale = 1);
QColor FeedArrowColour();

// What each picture shows, in words, for those who cannot see it: "Face up", "Face down";
// "Feed upright at the left, face up", "Feed wide in the middle, face down", ...
QString FaceDescription(int face);
QString FeedMethodDescription(int method);
// The way alone: "upright at the left, face up".
QString FeedMethodWay(int method);

} // namespace FeedPictures
