#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>

#include <QString>

#include "engine/Color.h"
#include "engine/SceneMath.h"
#include "engine/graphics/Texture.h"

namespace kavrel {

/// A shader's name with values for its properties and keywords. Shared by `shared_ptr`; changes show in the next frame.
class Material {
public:
    static constexpr int OpaqueQueue = 2000;
    static constexpr int TransparentQueue = 3000;

    explicit Material(QString shader, QString name = {}) : Name(std::move(name)), _shader(std::move(shader)) {}
    /// An independent material with the same values, which shares the textures.
    std::shared_ptr<Material> Copy() const { return std::make_shared<Material>(*this); }

    QString Name;
    const QString& Shader() const { return _shader; }

    float GetFloat(const QString& property, float fallback = 0) const;
    Color GetColor(const QString& property, Color fallback = Color::White()) const;
    std::shared_ptr<Texture> GetTexture(const QString& property) const;
    void SetFloat(const QString& property, float value);
    void SetInt(const QString& property, int value) { SetFloat(property, static_cast<float>(value)); }
    void SetColor(const QString& property, Color value);
    void SetTexture(const QString& property, std::shared_ptr<Texture> value);

    Color MainColor() const { return GetColor("_Color"); }
    std::shared_ptr<Texture> MainTexture() const { return GetTexture("_MainTex"); }
    void SetMainColor(Color color) { SetColor("_Color", color); }
    void SetMainTexture(std::shared_ptr<Texture> texture) { SetTexture("_MainTex", std::move(texture)); }

    /// All of the material's textures are read at uv × scale + offset.
    Vec2 MainTextureScale() const { return _textureScale; }
    Vec2 MainTextureOffset() const { return _textureOffset; }
    void SetMainTextureScale(Vec2 scale) { Assign(_textureScale, scale); }
    void SetMainTextureOffset(Vec2 offset) { Assign(_textureOffset, offset); }

    bool IsKeywordEnabled(const QString& keyword) const { return _keywords.contains(keyword); }
    void EnableKeyword(const QString& keyword) { _revision += _keywords.insert(keyword).second ? 1 : 0; }
    void DisableKeyword(const QString& keyword) { _revision += _keywords.erase(keyword); }

    /// Lower queues are drawn first.
    int RenderQueue() const { return _renderQueue; }
    void SetRenderQueue(int queue) { Assign(_renderQueue, queue); }

    /// Changes whenever a value does.
    std::uint64_t Revision() const { return _revision; }
    /// The pixels of one of its textures changed.
    void NoteTextureChanged() { ++_revision; }

private:
    template <class T>
    void Assign(T& field, const T& value) {
        if (field == value) return;
        field = value;
        ++_revision;
    }

    template <class T>
    void Assign(std::map<QString, T>& values, const QString& property, const T& value);

    QString _shader;
    std::map<QString, float> _floats;
    std::map<QString, Color> _colors;
    std::map<QString, std::shared_ptr<Texture>> _textures;
    std::set<QString> _keywords;
    Vec2 _textureScale{1};
    Vec2 _textureOffset{};
    int _renderQueue = OpaqueQueue;
    std::uint64_t _revision = 0;
};

}  // namespace kavrel
