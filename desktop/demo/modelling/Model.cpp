/*
 * Merges shapes into one piece per finish, and carries the floor plan outlines along when one
 * model is placed in another.
 */
#include "demo/modelling/Model.h"

#include <algorithm>

namespace kavrel::demo {

void Model::Add(const Finish& finish, const Shape& shape) {
    // Finishes are told apart by address, so two equal ones at different addresses give two
    // pieces.
    const auto piece = std::ranges::find(Pieces, &finish, &Piece::Look);
    if (piece == Pieces.end()) {
        Pieces.push_back({&finish, shape});
    } else {
        piece->Surface.Append(shape);
    }
}

void Model::Add(const Model& other, const Pose& pose) {
    for (const Piece& piece : other.Pieces) Add(*piece.Look, piece.Surface.Placed(pose));
    for (const std::vector<Vec2>& outline : other.Symbol) {
        for (Vec2& point : Symbol.emplace_back(outline)) {
            const Vec3 placed = pose * Vec3(point.x, 0, point.y);
            point = {placed.x, placed.z};
        }
    }
}

void Model::Outline(Vec2 min, Vec2 max) {
    Symbol.push_back({min, {max.x, min.y}, max, {min.x, max.y}});
}

Bounds Model::Box() const {
    // A model without pieces has no box: at() throws std::out_of_range.
    Bounds box = Bounds::Around(Pieces.at(0).Surface.Positions);
    for (const Piece& piece : Pieces) box.Encapsulate(Bounds::Around(piece.Surface.Positions));
    return box;
}

}  // namespace kavrel::demo
