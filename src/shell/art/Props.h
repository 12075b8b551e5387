#pragma once

#include "shell/art/Sketch.h"

/// The things that the illustrations are put together from. Positions are x and z on the floor.
namespace kavrel::Props {

/// A floor of 4 x 4 in a schema colour, without walls.
void Slab(Sketch& sketch, const char* color);
/// The two far walls.
void Walls(Sketch& sketch, qreal height = 2.2);
/// Square tiles in two alternating colours over `area` of `plane`.
void Tiles(Sketch& sketch, const QTransform& plane, const QRectF& area, qreal size, const char* even, const char* odd);
/// In the left wall.
void Door(Sketch& sketch, qreal z);
/// In the right wall.
void Window(Sketch& sketch, qreal x);

/// 2.5 long and 1.2 wide, along x from its far corner.
void Bath(Sketch& sketch, QPointF corner);
/// With its cabinet and mirror, on the left wall.
void Basin(Sketch& sketch, qreal z);
void Plant(Sketch& sketch, QPointF at);

/// The dots of a floor that has been found.
void FloorDots(Sketch& sketch);
/// A point that the user has set.
void Marker(Sketch& sketch, QPointF at);
void Reticle(Sketch& sketch, QPointF at);
/// A phone in the foreground that looks at `target` on the floor.
void Phone(Sketch& sketch, const QRectF& target);

}  // namespace kavrel::Props
