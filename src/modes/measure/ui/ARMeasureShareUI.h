#pragma once

#include <functional>

#include "engine/ui/Panel.h"
#include "platform/Signal.h"
#include "platform/Task.h"

namespace kavrel {
class Engine;
}

namespace kavrel::ARMeasure {

class ARMeasurePinCodeProvider;
struct ARRoom;

/// Uploads the room each time it is opened, and shows the pin for the latest upload.
class ARMeasureShareUI : public Panel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* pinCode MEMBER PinCode REQUIRED)
    Q_PROPERTY(QQuickItem* copyButton MEMBER CopyButton REQUIRED)
    Q_PROPERTY(QQuickItem* codeCopiedButton MEMBER CodeCopiedButton REQUIRED)
    Q_PROPERTY(QQuickItem* errorPanel MEMBER ErrorPanel REQUIRED)
    Q_PROPERTY(Progress progress MEMBER _progress NOTIFY progressChanged)

public:
    enum class Progress { Uploading, Shared, Failed };
    Q_ENUM(Progress)

    using Panel::Panel;

    void Init(Engine& engine, const ARMeasurePinCodeProvider& pinCodeProvider, const ARRoom& room);

    /// Shows the panel; `onExit` runs once, when it closes.
    void Enable(std::function<void()> onExit);

    /// Does nothing while there is no pin.
    Q_INVOKABLE void OnCopyCodeButtonClick();
    Q_INVOKABLE void OnBackButtonClick();

    QQuickItem* PinCode = nullptr;
    QQuickItem* CopyButton = nullptr;
    QQuickItem* CodeCopiedButton = nullptr;
    QQuickItem* ErrorPanel = nullptr;

signals:
    void progressChanged();

private:
    void OnShown() override;
    void OnHidden() override;
    Task<> Upload();
    Task<> ConfirmCopy();
    void ShowProgress(Progress progress, const QString& pin = QStringLiteral("..."));
    void ShowCopied(bool copied);

    Engine* _engine = nullptr;
    const ARMeasurePinCodeProvider* _pinCodeProvider = nullptr;
    const ARRoom* _room = nullptr;
    std::function<void()> _onExit;
    Progress _progress = Progress::Uploading;
    /// Counts the openings. What an earlier one still waits for must not touch the screen.
    int _opening = 0;
    Connection _escapePressed;
};

}  // namespace kavrel::ARMeasure
