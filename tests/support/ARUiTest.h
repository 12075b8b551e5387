#pragma once

#include <vector>

#include <QQmlEngine>
#include <QQuickWindow>

#include "engine/ui/Display.h"
#include "engine/ui/UiRoot.h"
#include "support/ARTest.h"

namespace kavrel::test {

/// An `ARTest` with a phone-sized window, for a work mode's screens. The scene has started, so a `Screen` would be
/// shown before its `Init`: make one with `ui.Create`, call its `Init`, then `Present` it.
class ARUiTest : public ARTest {
protected:
    explicit ARUiTest(float originScale = 1);

    /// Puts a screen on the display until the scene closes.
    void Present(QQuickItem& screen, int order = 0);
    void Resize(QSize size);

    /// The first visible item of that `objectName`, or null.
    QQuickItem* Find(const QString& name) const;
    /// Runs a `StepPicture`, and says whether the frame draws a visible item of that name.
    bool Draws(const QString& name, bool pictureWhole);
    /// Through real mouse events, which reach the engine's input too. They throw when there is no such item.
    void Click(const QString& name);
    void Drag(const QString& name, QPoint by);

    QQuickWindow window;
    Display display{engine, *window.contentItem()};
    QQmlEngine qml;
    UiRoot ui{qml, display};

private:
    QPoint CenterOf(const QString& name);

    std::vector<Connection> _presented;
};

}  // namespace kavrel::test
