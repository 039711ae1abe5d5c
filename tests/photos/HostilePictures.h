#pragma once

#include <QByteArray>
#include <QSize>

// Small picture files that claim much, as a hostile or broken source makes
// them. The many-scan JPEG is JpegWriter::manyEmptyScans.
namespace HostilePictures {

// A GIF of 35 bytes whose canvas and image claim this size, with one pixel of
// data; the rest is left to the reader.
QByteArray tinyGif(const QSize& size);

// A grey PNG of this size, all black: about a thousandth of its pixels in bytes.
QByteArray blackPng(const QSize& size);

} // namespace HostilePictures
