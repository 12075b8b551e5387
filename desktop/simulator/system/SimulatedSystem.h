#pragma once

#include <functional>
#include <vector>

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include "platform/device/AppLifecycle.h"
#include "platform/device/ICameraPermission.h"
#include "platform/device/IReachability.h"
#include "platform/device/IShareSheet.h"

namespace kavrel::simulator {

/// The simulated phone's operating system: its two switches, and the dialogs that it lays over the app.
class SimulatedSystem : public QObject, public ICameraPermission, public IReachability, public IShareSheet {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The simulator owns it.")
    Q_PROPERTY(bool online MEMBER Online NOTIFY switchesChanged)
    Q_PROPERTY(bool cameraAllowed MEMBER CameraAllowed NOTIFY switchesChanged)
    Q_PROPERTY(Dialog dialog MEMBER _dialog NOTIFY dialogChanged)
    Q_PROPERTY(QVariantMap shared READ Shared NOTIFY dialogChanged)

public:
    enum class Dialog { None, Permission, Settings, Share };
    Q_ENUM(Dialog)

    bool Online = true;
    bool CameraAllowed = true;
    AppLifecycle Lifecycle;

    bool IsInternetReachable() const override { return Online; }
    bool IsGranted() const override { return CameraAllowed; }
    void Request(std::function<void(Answer)> onAnswer) override;
    void Share(const ShareContent& content) override;
    /// Shows the app's page of the system settings.
    void OpenSettings() { ShowDialog(Dialog::Settings); }

    Q_INVOKABLE void AnswerPermission(bool granted);
    Q_INVOKABLE void CloseDialog();
    /// As if the user had tapped the link in another app.
    Q_INVOKABLE void ActivateLink(const QString& link);

signals:
    void switchesChanged();
    void dialogChanged();

private:
    QVariantMap Shared() const;
    void ShowDialog(Dialog dialog);

    Dialog _dialog = Dialog::None;
    ShareContent _shared;
    std::vector<std::function<void(Answer)>> _awaitingAnswer;
};

}  // namespace kavrel::simulator
