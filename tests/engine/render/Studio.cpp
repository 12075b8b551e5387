/*
 * Implements the fixture that the picture tests share: it fills a scene, runs engine frames that
 * sync the view, and grabs the window into _picture. At and Hue then turn a point of the world
 * into a colour name, so they speak of the last grabbed picture and not of the scene as it is now.
 */
#include "Studio.h"

#include <QPainter>
#include <QTest>

namespace kavrel::test {

Studio::Studio() {
    _engine.QualityLevel = 6;
    _camera.Background = Plain(Backdrop)->Image();
    _window.resize(_engine.ScreenSize);
    _window.show();
    // Until the window is exposed there may be nothing to grab. This cannot be an ASSERT, which
    // returns and is not allowed in a constructor.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&_window));
}

MeshRenderer& Studio::Add(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material, Vec3 position) {
    SceneObject& object = _scene.CreateObject("Thing");
    object.SetPosition(position);
    return object.AddComponent<MeshRenderer>(std::move(mesh), std::move(material));
}

Light& Studio::AddLight(LightType type, Vec3 position, Vec3 direction) {
    SceneObject& object = _scene.CreateObject("Light");
    object.SetWorldPose({position, LookRotation(direction)});
    auto& light = object.AddComponent<Light>(type);
    light.Shadows = LightShadows::Soft;
    return light;
}

void Studio::Look(Vec3 from, Vec3 at) {
    _camera.Object().SetWorldPose({from, LookRotation(at - from)});
}

void Studio::Shoot() {
    // New materials and maps may take a few frames to show.
    for (int frame = 0; frame < 100; ++frame) {
        ShootOneFrame();
        if (_view.IsComplete()) return;
    }
    ADD_FAILURE() << "The picture never showed the whole scene.";
}

void Studio::Settle() {
    for (int frame = 0; frame < 1000; ++frame) {
        bool changed = false;
        _engine.RunFrame(Seconds(0.016), [&] { changed = _view.Sync(); });
        // The picture is left as it is, since this frame changed nothing in it.
        if (!changed) return;
        _picture = _window.grabWindow();
    }
    ADD_FAILURE() << "The view never came to rest.";
}

void Studio::ShootOneFrame() {
    _engine.RunFrame(Seconds(0.016), [this] { _view.Sync(); });
    _picture = _window.grabWindow();
}

QRgb Studio::At(Vec3 world, int pixelsRight) const {
    const Vec3 pixel = _camera.WorldToScreenPoint(world);
    // Screen points count upwards from the bottom and image rows downwards from the top: in a
    // picture 912 high, y = 692.9 is row 911 - 692 = 219.
    const QPoint place(qFloor(pixel.x) + pixelsRight, _picture.height() - 1 - qFloor(pixel.y));
    EXPECT_TRUE(_picture.rect().contains(place)) << "The point is off the screen.";
    return _picture.pixel(place);
}

std::shared_ptr<Texture> Studio::Plain(QRgb color) {
    // Keeps alpha, which the tests of gloss maps read as smoothness.
    QImage image(8, 8, QImage::Format_ARGB32);
    image.fill(color);
    return std::make_shared<Texture>(image);
}

std::shared_ptr<Texture> Studio::Quadrants() {
    QImage image(100, 100, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.fillRect(0, 0, 50, 50, Qt::red);
    painter.fillRect(50, 0, 50, 50, Qt::green);
    painter.fillRect(0, 50, 50, 50, Qt::blue);
    // The painter has to be done with the image before the texture takes it.
    painter.end();
    return std::make_shared<Texture>(image);
}

std::string Studio::Hue(QRgb pixel) {
    // The strongest channel has to exceed both others by more than 60. The backdrop's red leads by
    // only 18, so it never passes for a hue.
    const auto leads = [](int channel, int second, int third) { return channel > std::max(second, third) + 60; };
    if (leads(qRed(pixel), qGreen(pixel), qBlue(pixel))) return "red";
    if (leads(qGreen(pixel), qRed(pixel), qBlue(pixel))) return "green";
    if (leads(qBlue(pixel), qRed(pixel), qGreen(pixel))) return "blue";
    return pixel == Backdrop ? "backdrop" : "other";
}

}  // namespace kavrel::test
