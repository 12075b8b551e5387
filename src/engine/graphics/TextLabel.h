#pragma once

#include <optional>

#include <QString>

#include "engine/Color.h"
#include "engine/graphics/Renderer.h"

namespace kavrel {

struct LabelStyle {
    Color TextColor = Color::White();
    /// Of the pill behind the text; a disc behind an icon or a single digit. None when clear.
    Color Background = Color::Clear();
    /// The text is the name of an icon ("delete").
    bool IsIcon = false;

    bool operator==(const LabelStyle&) const = default;
};

/// One line of text, or an icon, centred on its object. It makes its own mesh and material, which is drawn on top of
/// everything unless its `Shaders::Property::OnTop` is cleared. It neither turns nor scales its object.
class TextLabel : public Renderer {
public:
    /// What is up for a billboard.
    enum class Upright { CameraUp, CameraLeft };

    explicit TextLabel(SceneObject& object, QString text = {}, LabelStyle style = {});

    QString Text;
    LabelStyle Style;
    /// Of the pill, in world units whatever the object's scale. The type is a little over half as high.
    float Height = 0.05F;
    /// It grows with distance so as never to be lower than this many screen pixels.
    float MinScreenHeight = 0;
    /// How far above its object it stands, in its own heights: for a label that must not hide the point it names.
    float Lift = 0;
    /// Faces the screen. Otherwise it lies in its object's XY plane, and reads when seen along the object's forward
    /// axis.
    bool Billboard = true;
    Upright Up = Upright::CameraUp;

    void PrepareFor(const Camera& camera) override;

private:
    Component* CloneTo(SceneObject& target) const override;
    void RefreshTexture();

    std::optional<std::pair<QString, LabelStyle>> _painted;
    /// Its own, never a twin's.
    std::shared_ptr<Texture> _texture;
    /// The texture's size, in pill heights.
    Vec2 _extent{};
};

}  // namespace kavrel
