#pragma once

#include <memory>

#include "engine/Scene.h"
#include "engine/ui/UiRoot.h"
#include "platform/Signal.h"

namespace kavrel {

/// Owns one QML screen of a scene; a member of the scene's installer. The screen goes on the display when the
/// scene has been installed, so the installer calls its `Init` first, and leaves it as soon as the scene closes.
template <class T = QQuickItem>
class Screen {
public:
    /// Screens of a higher `order` lie above those of a lower one; among equals, the later above the earlier.
    Screen(Scene& scene, const UiRoot& ui, const QString& uri, const QString& type, int order = 0)
        : _item(ui.Create<T>(uri, type)),
          _started(scene.Started.Connect([this, &ui, order] { ui.Attach(*_item, order); })),
          _closing(scene.Closing.Connect([this] { UiRoot::Detach(*_item); })) {
        if (scene.HasStarted()) ui.Attach(*_item, order);
    }
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;
    ~Screen() { UiRoot::Detach(*_item); }

    T& operator*() const { return *_item; }
    T* operator->() const { return _item.get(); }

private:
    std::unique_ptr<T> _item;
    Connection _started;
    Connection _closing;
};

}  // namespace kavrel
