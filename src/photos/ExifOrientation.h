#pragma once

#include <QImage>
#include <QSize>
#include <QtGlobal>

// The orientation tag of a JPEG file: cameras and phones store the picture as
// the sensor saw it and say in the Exif segment how it is to be turned to be
// seen upright. The values are those of the Exif standard:
//   1 as stored            2 mirrored left to right   3 turned half round
//   4 mirrored top to bottom                           5 mirrored along the
//   diagonal from the top left   6 turned a quarter clockwise
//   7 mirrored along the other diagonal               8 turned a quarter
//   anticlockwise
// A tag that is missing, damaged or out of range counts as 1: a photo is
// never refused for its tag.
namespace ExifOrientation {

constexpr int Upright = 1;

// The tag of the file, read from its first Exif APP1 segment before the first scan.
int ofJpeg(const uchar* data, qint64 size);

// Whether the orientation turns the picture a quarter, so its sides swap.
bool swapsSides(int orientation);
// A size as seen after turning by the orientation (and back: the turn is its own inverse on sizes).
QSize turned(const QSize& size, int orientation);

// The stored picture as it is to be seen.
QImage applied(const QImage& stored, int orientation);

} // namespace ExifOrientation
