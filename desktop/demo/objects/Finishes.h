/*
 * Defines the finishes that the fixtures are made of and the table that gives them their material
 * ids. Models refer to a finish by address, and SanitaryRecords looks that address up in Served,
 * so a finish used by a fixture has to be listed there. As inline variables they have one address
 * in all translation units, which that comparison needs. The id follows the order in Served, not
 * the order of definition: Gap is defined before Sage but comes last in the table.
 */
#pragma once

#include <array>

#include "demo/modelling/Patterns.h"

/// What the sanitary objects are made of.
namespace kavrel::demo::Finishes {

inline const Finish Ceramic{.Name = "Ceramic", .Colour = 0xfafbfd, .Glossiness = 0.9F, .Preset = "CERAMIC"};
inline const Finish Chrome{
    .Name = "Chrome", .Colour = 0xd6dae0, .Glossiness = 0.92F, .Preset = "CHROME", .IsMetal = true};
inline const Finish Mirror{.Name = "Mirror", .Colour = 0xdcebf0, .Glossiness = 1, .Preset = "MIRROR", .IsMetal = true};
// Differs from Mirror only in its name and preset, yet needs a material id of its own, because the
// preset is sent with the material.
inline const Finish CabinetMirror{
    .Name = "Cabinet mirror", .Colour = 0xdcebf0, .Glossiness = 1, .Preset = "MIRROR_SANI", .IsMetal = true};
inline const Finish Light{.Name = "Light", .Colour = 0xfff4dc, .Preset = "LIGHT_EMISSIVE", .Glows = true};
inline const Finish Brass{.Name = "Brass", .Colour = 0xe2bc78, .Glossiness = 0.7F, .IsMetal = true};
inline const Finish Glass{.Name = "Glass", .Colour = 0xb4dcdc, .Glossiness = 0.95F, .Transparency = 0.8F};
inline const Finish Graphite{.Name = "Graphite", .Colour = 0x34383b, .Glossiness = 0.4F};
inline const Finish Gap{.Name = "Gap", .Colour = 0xa6a8a8, .Glossiness = 0.1F};
inline const Finish Sage{.Name = "Sage lacquer", .Colour = 0x7f9c8d, .Glossiness = 0.45F};
inline const Finish Towel{.Name = "Towel", .Colour = 0xd9946f, .Glossiness = 0.1F};
// The picture's name is sent as the diffuse map, and Slate's pattern as the bump map.
inline const Finish Oak{.Name = "Oak", .Glossiness = 0.35F, .Picture = &Patterns::Oak};
inline const Finish Slate{.Name = "Slate", .Colour = 0x62676b, .Glossiness = 0.4F, .Bumps = &Patterns::SlateHeights};

/// A finish's material id is its place here, counted from 1. Clients cache by id, so add only at the end.
inline const std::array Served{&Ceramic,  &Chrome, &Mirror, &CabinetMirror, &Light, &Brass, &Glass,
                               &Graphite, &Sage,   &Towel,  &Oak,           &Slate, &Gap};

}  // namespace kavrel::demo::Finishes
