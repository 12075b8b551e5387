#pragma once

#include <array>
#include <compare>
#include <memory>
#include <vector>

#include <QUrl>

#include "engine/graphics/Texture.h"
#include "engine/render/Surface.h"

namespace kavrel::render {

/// How a shader reads a map. The graphics driver builds this into the program that it makes for a draw.
struct Sampling {
    Texture::WrapMode Wrap = Texture::WrapMode::Repeat;
    bool MipMaps = true;

    static Sampling Of(const Texture* texture) {
        return texture ? Sampling{texture->Wrap, texture->HasMipMaps} : Blank;
    }
    /// That of the stand-in for a missing map.
    static const Sampling Blank;

    auto operator<=>(const Sampling&) const = default;
};
inline constexpr Sampling Sampling::Blank{};

enum class Culling { None, Back, Front };

/// All of a material that decides which program the graphics driver makes to draw it: the shader, the pipeline state
/// and how each map is read. Two materials of one variant cost a single compile, the first time one is drawn.
struct ShaderVariant {
    enum class Program { Unlit, ShadowReceiver, Plain, Mapped, Cutout };
    static constexpr std::size_t MapCount = 5;

    /// Colour, normal, gloss, height and emission, as bound; an unlit shader reads the first alone.
    static ShaderVariant Of(const Surface& surface, bool isMirrored);

    QUrl FragmentShader() const;

    Program Shader = Program::Plain;
    bool Blending = false;
    Culling Cull = Culling::Back;
    /// Those that the shader does not read are `Sampling::Blank`.
    std::array<Sampling, MapCount> Maps{};

    auto operator<=>(const ShaderVariant&) const = default;
};

/// The variants that the scenes' materials commonly have, most common first.
std::vector<ShaderVariant> CommonVariants();
/// A material of that variant.
std::shared_ptr<Material> StandIn(const ShaderVariant& variant);
/// A white map of 4 x 4 that is read so: what a stand-in reads, and what stands in for a missing map. One of each.
std::shared_ptr<Texture> BlankMap(Sampling sampling);

}  // namespace kavrel::render
