/*
 * Paints a label's text into an image and places a quad that carries it. `PrepareFor` drives both:
 * `RefreshTexture` repaints when text or style differs from what was last painted and leaves the
 * picture's proportions in `_extent`, from which the quad's size is then taken, so it has to run
 * first. The quad is worked out in world space for the given camera and stored in the object's own
 * frame. Changing a public field is enough, since the next `PrepareFor` reads them all.
 */
#include "engine/graphics/TextLabel.h"

#include <algorithm>
#include <cmath>

#include <QFontMetricsF>
#include <QPainter>

#include "engine/Engine.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Primitives.h"
#include "engine/graphics/Shaders.h"
#include "engine/ui/Fonts.h"

namespace kavrel {
namespace {

constexpr int PillHeight = 112;
/// Clear pixels around the pill, which keep its edge smooth when it is drawn small.
constexpr int Margin = 8;
constexpr int LabelQueue = Material::TransparentQueue + 10;

QImage Paint(const QString& text, const LabelStyle& style) {
    QFont font(style.IsIcon ? Fonts::Icons : Fonts::Text);
    font.setPixelSize(style.IsIcon ? 72 : 62);
    font.setWeight(style.IsIcon ? QFont::Normal : QFont::DemiBold);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    const int textWidth = qCeil(QFontMetricsF(font).horizontalAdvance(text));
    // Text gets 70 pixels beyond its own width, for the round ends. A text 100 wide makes a pill
    // of 170; a digit 30 wide would make 100, which is raised to 112 and so becomes a disc.
    const int width = style.IsIcon ? PillHeight : std::max(PillHeight, textWidth + PillHeight * 5 / 8);

    QImage image(width + 2 * Margin, PillHeight + 2 * Margin, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF pill(Margin, Margin, width, PillHeight);
    painter.setPen(Qt::NoPen);
    painter.setBrush(style.Background.ToQColor());
    painter.drawRoundedRect(pill, PillHeight / 2.0, PillHeight / 2.0);
    painter.setFont(font);
    painter.setPen(style.TextColor.ToQColor());
    painter.drawText(pill, Qt::AlignCenter, text);
    // Ends the painting while the image is still here, before it is handed to the caller.
    painter.end();
    return image;
}

}  // namespace

TextLabel::TextLabel(SceneObject& object, QString text, LabelStyle style)
    : Renderer(object), Text(std::move(text)), Style(style) {
    _mesh = std::make_shared<Mesh>();
    SetMaterial(Shaders::MakeUnlit(Color::White(), Shaders::Depth::OnTop));
    OwnMaterial().SetRenderQueue(LabelQueue);
    Shadows = ShadowCasting::Off;
}

void TextLabel::RefreshTexture() {
    if (_painted && _painted->first == Text && _painted->second == Style) return;
    _painted = {Text, Style};
    QImage picture = Paint(Text, Style);
    // Divided by the pill's height rather than the image's, so that `Height` measures the pill
    // alone: the image is 128 pixels high, which gives 1.14.
    _extent = Vec2(picture.width(), picture.height()) / static_cast<float>(PillHeight);
    Material& material = OwnMaterial();
    // Painted over in place, so that a label whose text follows the phone is drawn in every frame: a new texture
    // would wait to be handed over each time.
    if (_texture && material.MainTexture() == _texture) {
        _texture->SetImage(std::move(picture));
        material.NoteTextureChanged();
    } else {
        _texture = std::make_shared<Texture>(std::move(picture));
        material.SetMainTexture(_texture);
    }
}

void TextLabel::PrepareFor(const Camera& camera) {
    MeshData quad;
    // Without text the quad stays empty and nothing shows. An object scaled to zero along an axis
    // has no inverse, which is needed below.
    if (!Text.isEmpty() && glm::determinant(Object().LocalToWorld()) != 0) {
        RefreshTexture();
        const Vec3 centre = Object().Position();
        // The height of the view at the label's depth, shared among the screen's pixels. At depth
        // 2 with a field of view of 90 degrees and 1000 pixels, one pixel is 2 * 2 * 1 / 1000 =
        // 0.004 units, so a `MinScreenHeight` of 20 raises a `Height` of 0.05 to 0.08.
        const float unitsPerPixel = camera.WorldToScreenPoint(centre).z * 2 *
                                    std::tan(glm::radians(camera.FieldOfView) / 2) /
                                    static_cast<float>(GetEngine().ScreenSize.height());
        const Vec3 size(_extent * std::max(Height, MinScreenHeight * unitsPerPixel), 0);
        Quat rotation = (Billboard ? camera.Object() : Object()).Rotation();
        if (Billboard && Up == Upright::CameraLeft) rotation *= AngleAxis(90, Axis::Forward);

        quad = Primitives::Quad()->Data();
        const Mat4 toLocal = glm::inverse(Object().LocalToWorld());
        for (Vec3& vertex : quad.Vertices) {
            // `Lift` is added before scaling, so it counts in heights of the whole picture, margin
            // included. The inverse cancels the object's own transform, which is why its scale
            // does not change the label's size.
            vertex = TransformPoint(toLocal, centre + rotation * ((vertex + Axis::Up * Lift) * size));
        }
    }
    if (quad != _mesh->Data()) _mesh->Set(std::move(quad));
}

Component* TextLabel::CloneTo(SceneObject& target) const {
    auto& twin = target.AddComponent<TextLabel>(Text, Style);
    // The twin's `_texture` and `_painted` start empty, so its first `RefreshTexture` gives this
    // copied material a picture of its own.
    twin.SetMaterial(SharedMaterial()->Copy());
    twin.Height = Height;
    twin.MinScreenHeight = MinScreenHeight;
    twin.Lift = Lift;
    twin.Billboard = Billboard;
    twin.Up = Up;
    return &twin;
}

}  // namespace kavrel
