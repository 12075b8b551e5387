/*
 * Uploads the room when the panel is shown and displays the pin from the reply, or an error for a
 * few seconds. Each showing takes a new number, and waiting coroutines compare theirs with the
 * current one before they touch the panel. Hiding it hands control back through the callback given
 * to `Enable`.
 */
#include "modes/measure/ui/ARMeasureShareUI.h"

#include <utility>

#include <QPointer>

#include "engine/Engine.h"
#include "modes/measure/upload/ARMeasurePinCodeProvider.h"
#include "modes/measure/upload/ARMeasureRoomSerializer.h"
#include "platform/Clipboard.h"
#include "platform/Errors.h"
#include "platform/Log.h"
#include "platform/ParseJson.h"

namespace kavrel::ARMeasure {
namespace {

constexpr Seconds ErrorDuration{3};
constexpr Seconds CopiedDuration{5};

// Accepts the pin as a string or a number: both "1234" and 1234 give 1234. A missing, empty or
// otherwise typed pin throws, which `Upload` treats like a failed upload.
QString ReadPin(const QString& reply) {
    const Json document = ParseJson(reply.toUtf8());
    const auto pin = document.find("pin");
    QString text;
    if (pin != document.end() && pin->is_string()) text = pin->get<QString>();
    if (pin != document.end() && pin->is_number()) text = QString::fromStdString(pin->dump());
    if (text.isEmpty()) throw FormatError("The reply to the room's upload has no pin.");
    return text;
}

}  // namespace

void ARMeasureShareUI::Init(Engine& engine, const ARMeasurePinCodeProvider& pinCodeProvider, const ARRoom& room) {
    _engine = &engine;
    _pinCodeProvider = &pinCodeProvider;
    _room = &room;
}

void ARMeasureShareUI::Enable(std::function<void()> onExit) {
    _onExit = std::move(onExit);
    Show();
}

void ARMeasureShareUI::OnShown() {
    if (!_onExit) throw InvalidOperationError("Use Enable method!");
    _escapePressed = _engine->GetInput().EscapePressed.Connect([this] { OnBackButtonClick(); });
    // Raised before `Upload` and `ConfirmCopy` can take their copy of it.
    ++_opening;
    ShowProgress(Progress::Uploading);
    // An upload may have failed while the panel was closed.
    ErrorPanel->setVisible(false);
    Spawn(Upload());
}

void ARMeasureShareUI::OnHidden() {
    _escapePressed.Disconnect();
    // Emptied before it runs, so it runs once, and a new callback set during the call is kept.
    if (const auto onExit = std::exchange(_onExit, {})) onExit();
}

Task<> ARMeasureShareUI::Upload() {
    // The pointer is tested first, because the panel may be destroyed during the wait.
    const auto isLatest = [self = QPointer(this), opening = _opening] { return self && self->_opening == opening; };
    try {
        const QString reply = co_await _pinCodeProvider->UploadDocument(ARMeasureRoomSerializer::Serialize(*_room));
        if (isLatest()) ShowProgress(Progress::Shared, ReadPin(reply));
        // A catch block cannot contain `co_await`, so the error's delay stands after it and
        // success has to leave here.
        co_return;
    } catch (const std::exception& error) {
        if (!isLatest()) co_return;
        Log::Warning(QString::fromUtf8(error.what()));
    }
    ShowProgress(Progress::Failed);
    ErrorPanel->setVisible(true);
    co_await _engine->GetClock().Delay(ErrorDuration);
    if (isLatest()) ErrorPanel->setVisible(false);
}

void ARMeasureShareUI::ShowProgress(Progress progress, const QString& pin) {
    PinCode->setProperty("text", pin);
    _progress = progress;
    emit progressChanged();
}

void ARMeasureShareUI::OnCopyCodeButtonClick() {
    // Until then the text is only a placeholder.
    if (_progress != Progress::Shared) return;
    Clipboard::SetText(PinCode->property("text").toString());
    Spawn(ConfirmCopy());
}

Task<> ARMeasureShareUI::ConfirmCopy() {
    const QPointer self(this);
    const int opening = _opening;
    ShowCopied(true);
    co_await _engine->GetClock().Delay(CopiedDuration);
    if (self && _opening == opening) ShowCopied(false);
}

void ARMeasureShareUI::ShowCopied(bool copied) {
    CopyButton->setVisible(!copied);
    CodeCopiedButton->setVisible(copied);
}

void ARMeasureShareUI::OnBackButtonClick() {
    // Reset here, because a confirmation still waiting will not do it once the panel has been
    // opened again.
    ShowCopied(false);
    ErrorPanel->setVisible(false);
    Hide();
}

}  // namespace kavrel::ARMeasure
