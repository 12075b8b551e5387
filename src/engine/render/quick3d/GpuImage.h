#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include <QQuick3DTextureData>
#include <QVariant>

#include "engine/SceneMath.h"
#include "engine/graphics/Texture.h"
#include "engine/render/maps/Grid.h"
#include "engine/render/quick3d/ShaderVariant.h"
#include "engine/render/quick3d/Viewport.h"

namespace kavrel::render {

/// Pixels that a shader can read.
class GpuImage {
public:
    enum class Alpha { Straight, Premultiplied };

    /// For numbers that are filled in later; not tiled and without mip maps.
    explicit GpuImage(Viewport& viewport);
    GpuImage(Viewport& viewport, const Texture& texture, Alpha alpha);
    /// No material may read it any more.
    ~GpuImage();

    /// Takes the texture's pixels again if they changed. The map stays drawn: a frame shows the new pixels at once.
    void Refresh(const Texture& texture);
    void Upload(const Grid& grid);
    void Upload(QSize size, std::span<const Vec4> texels);

    /// By the names of Quick 3D's `Texture.TilingMode`.
    void SetTiling(const char* horizontal, const char* vertical);

    QSize Size() const { return _data->size(); }
    /// Those of its pixels, as the graphics card takes them: what handing it over costs.
    qint64 Bytes() const { return _bytes; }
    /// How the shaders read it.
    Sampling Reading() const { return _reading; }
    /// The `Texture` of Quick 3D, as the value for a property.
    QVariant Handle() const { return QVariant::fromValue(_texture.get()); }

private:
    void Upload(QSize size, QQuick3DTextureData::Format format, const QByteArray& bytes);

    void Upload(const Texture& texture);

    Viewport& _viewport;
    Sampling _reading{Texture::WrapMode::Clamp, false};
    Alpha _alpha = Alpha::Straight;
    /// Of the texture whose pixels it holds.
    std::uint64_t _revision = 0;
    qint64 _bytes = 0;
    std::unique_ptr<QQuick3DTextureData> _data = std::make_unique<QQuick3DTextureData>();
    std::unique_ptr<QQuick3DObject> _texture;
};

}  // namespace kavrel::render
