#pragma once

#include <vector>

#include "demo/modelling/Finish.h"
#include "demo/modelling/Shape.h"

namespace kavrel::demo {

/// Shapes gathered by finish, and the symbol that stands for them on a floor plan.
struct Model {
    struct Piece {
        const Finish* Look;
        Shape Surface;
    };

    /// One for each finish, in the order of first use.
    std::vector<Piece> Pieces;
    /// Closed outlines (x, z) seen from above; a later one covers an earlier one.
    std::vector<std::vector<Vec2>> Symbol;

    /// The finish must outlive the model.
    void Add(const Finish& finish, const Shape& shape);
    void Add(const Model& other, const Pose& pose = {});
    /// Adds a rectangle to the symbol.
    void Outline(Vec2 min, Vec2 max);

    Bounds Box() const;
};

}  // namespace kavrel::demo
