#pragma once

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include "core/settings/GeneralSettings.h"
#include "engine/Engine.h"
#include "engine/ui/Tween.h"

namespace kavrel {

/// The hidden debug control of the main menu, and the hidden scene that it leads to (EggScreen.qml).
class Egg : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(kavrel::Tween* brommelAnim MEMBER _brommelAnim)
    Q_PROPERTY(kavrel::Tween* quimbleAnim MEMBER _quimbleAnim)

public:
    explicit Egg(QQuickItem* parent = nullptr) : QQuickItem(parent) {}

    /// The control needs `DebugIndicator::AddTemplate` to have been called.
    void Init(GeneralSettings& settings, Engine& engine);

    /// The fifth tap switches the debug mode on for the rest of the run; the tenth opens the hidden scene.
    Q_INVOKABLE void OnEggButtonClick();

    Q_INVOKABLE void OnBackButtonClick();
    Q_INVOKABLE void OnBrommelClick() { _brommelAnim->Restart(); }
    Q_INVOKABLE void OnQuimbleClick() { _quimbleAnim->Restart(); }

private:
    GeneralSettings* _settings = nullptr;
    Engine* _engine = nullptr;
    int _counter = 0;
    Tween* _brommelAnim = nullptr;
    Tween* _quimbleAnim = nullptr;
};

}  // namespace kavrel
