/*
 * Holds the open dialog, the switches and the pending permission requests, and tells both QML and
 * the app when they change. Every change of dialog goes through ShowDialog, which derives the
 * app's focus from it. App callbacks run inside Log::Guarded.
 */
#include "simulator/system/SimulatedSystem.h"

#include <utility>

#include <QFileInfo>
#include <QVariantMap>

#include "platform/Log.h"

namespace kavrel::simulator {

void SimulatedSystem::Request(std::function<void(Answer)> onAnswer) {
    _awaitingAnswer.push_back(std::move(onAnswer));
    ShowDialog(Dialog::Permission);
}

void SimulatedSystem::AnswerPermission(bool granted) {
    CameraAllowed = granted;
    emit switchesChanged();
    // Comes before the callbacks, so that a dialog opened by one of them is not closed again here.
    CloseDialog();
    // The list is emptied first, so a callback may make a new request without altering the list
    // being walked.
    for (const auto& onAnswer : std::exchange(_awaitingAnswer, {})) {
        Log::Guarded([&] { onAnswer(granted ? Answer::Granted : Answer::Denied); });
    }
}

void SimulatedSystem::Share(const ShareContent& content) {
    QStringList parts{content.Subject, content.Text, content.Url, content.FilePath, content.MimeType};
    parts.removeAll(QString());
    Log::Info("Sharing: " + parts.join(" | "));
    _shared = content;
    ShowDialog(Dialog::Share);
}

QVariantMap SimulatedSystem::Shared() const {
    return {{"subject", _shared.Subject},
            {"text", _shared.Text},
            {"url", _shared.Url},
            {"file", _dialog == Dialog::Share ? QUrl::fromLocalFile(_shared.FilePath) : QUrl()},
            {"fileName", QFileInfo(_shared.FilePath).fileName()}};
}

void SimulatedSystem::CloseDialog() {
    ShowDialog(Dialog::None);
}

void SimulatedSystem::ActivateLink(const QString& link) {
    Log::Guarded([&] { Lifecycle.LinkActivated.Raise(link); });
}

void SimulatedSystem::ShowDialog(Dialog dialog) {
    const bool hadFocus = std::exchange(_dialog, dialog) == Dialog::None;
    const bool hasFocus = dialog == Dialog::None;
    emit dialogChanged();
    // Going from one dialog to another, such as Permission to Settings, leaves the app without
    // focus throughout and raises nothing.
    if (hasFocus != hadFocus) Log::Guarded([&] { Lifecycle.FocusChanged.Raise(hasFocus); });
}

}  // namespace kavrel::simulator
