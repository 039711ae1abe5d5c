#pragma once

#include <QList>
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

// Where a window restored from stored bounds goes. Stored bounds come from
// another run, maybe with other screens, or from a damaged store: they may lie
// off every screen or be far larger than any.
namespace WindowPlacement {

// position: the outer (frame) top-left corner; size: the inside size, raised to
// minimum first; frame: what the window's frame adds round the inside. screens:
// the screens' available areas. The result, in the same terms, lies wholly on
// the screen the stored bounds overlap most (the nearest when they overlap
// none), no larger than that screen allows and still at least minimum where
// the screen is that large. No screens: the stored bounds raised to minimum.
QRect fit(QPoint position, QSize size, QSize minimum, const QList<QRect>& screens, QMargins frame = {});

} // namespace WindowPlacement
