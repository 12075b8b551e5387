/*
 * Holds the state that the loading panels show and signals each change to the view. Initialising a
 * progress panel also resets its bar and replaces its button callback.
 */
#include "core/views/LoadingPanels.h"

#include <algorithm>
#include <utility>

#include "platform/Log.h"

namespace kavrel {

void StaticLoadingPanel::Init(const QString& text) {
    _text = text;
    emit textChanged();
}

void ProgressBarLoadingPanel::Init(std::function<void()> onButtonClick) {
    _onButtonClick = std::move(onButtonClick);
    SetProgress(0);
}

void ProgressBarLoadingPanel::Init(const QString& progressBarText, const QString& buttonText,
                                   std::function<void()> onButtonClick) {
    StaticLoadingPanel::Init(progressBarText);
    _buttonText = buttonText;
    emit buttonTextChanged();
    // Hands over to the shorter overload, which stores the callback and sets progress back to 0.
    Init(std::move(onButtonClick));
}

void ProgressBarLoadingPanel::SetProgress(float progress) {
    // Values outside 0 to 1 are pulled to the nearer end, so 1.2 shows as a full bar.
    _progress = std::clamp(progress, 0.0F, 1.0F);
    emit progressChanged();
}

// Does nothing while no callback is set.
void ProgressBarLoadingPanel::OnButtonClick() {
    // A copy, because the callback may give the button another.
    if (const auto onButtonClick = _onButtonClick) Log::Guarded(onButtonClick);
}

}  // namespace kavrel
