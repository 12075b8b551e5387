#pragma once

#include <vector>

#include "demo/modelling/Shape.h"

/// The smooth surfaces that the demo's objects and rooms are made of.
namespace kavrel::demo {

/// A level cut through a loft, centred on x = 0.
struct Section {
    float Y = 0;
    float Width = 0;
    float Depth = 0;
    float CentreZ = 0;
    /// How far before and after this section the profile starts to bend; 0 leaves a crease.
    float Round = 0;
};

/// The exponents of a superellipse's two halves: 2 is an ellipse, 10 nearly a rectangle.
struct Squareness {
    float Front = 2;
    float Back = 2;
};

/// A point of a lathe's profile.
struct Turn {
    float Y = 0;
    float Radius = 0;
    float Round = 0;
};

/// The points (x, z) around a section.
std::vector<Vec2> Superellipse(const Section& section, Squareness squareness, int segments = 48);

/// The skin over the sections. They run from the bottom centre outwards, up the outside, and inwards again.
Shape Loft(const std::vector<Section>& sections, Squareness squareness, int segments = 48);
/// A loft of circles about the vertical axis.
Shape Lathe(const std::vector<Turn>& profile, int segments = 24);
/// A cylinder with softened edges, standing on the origin.
Shape Puck(float radius, float height, int segments = 24);
/// A closed pipe along the path, whose bends start `round` before each corner.
Shape Tube(const std::vector<Vec3>& path, float radius, float round = 0);
Shape RoundedBox(Vec3 min, Vec3 max, float radius = 0);
/// A flat convex polygon, seen from the side on which its corners run clockwise.
Shape Polygon(const std::vector<Vec3>& corners);

}  // namespace kavrel::demo
