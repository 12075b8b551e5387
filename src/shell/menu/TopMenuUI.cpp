/*
 * Keeps the session indicator up to date and leads from the top bar to the other screens. The
 * session state is polled before each render, but only while the bar is shown. Init must come
 * before the first show, which already uses the engine.
 */
#include "shell/menu/TopMenuUI.h"

#include "platform/Log.h"

namespace kavrel {

void TopMenuUI::Init(Engine& engine, const SessionServiceIntegration& integration, CameraUI& cameraUI,
                     KvConnectStatusUI& statusUI) {
    _engine = &engine;
    _kvConnectIntegration = &integration;
    _cameraUI = &cameraUI;
    _statusUI = &statusUI;
}

void TopMenuUI::OnShown() {
    _frame = _engine->BeforeRender.Connect([this] { UpdateIndicator(); });
}

void TopMenuUI::UpdateIndicator() {
    KvConnectActivityIndicator->setVisible(_kvConnectIntegration->HasConnectedSession());
    // Set by name, because the indicator is a plain QQuickItem here; the compiler does not notice
    // if its QML renames the property.
    KvConnectActivityIndicator->setProperty("answering", _kvConnectIntegration->IsAnswering());
}

void TopMenuUI::OnKvConnectButtonClick() {
    if (_kvConnectIntegration->HasConnectedSession()) {
        _statusUI->Show();
    } else {
        _cameraUI->Enable(CameraUI::Mode::KavrelConnect);
    }
}

void TopMenuUI::OnScanQrCodeButtonClick() {
    _cameraUI->Enable(CameraUI::Mode::Generic);
}

void TopMenuUI::OnHelpButtonClick() {
    Log::Guarded([this] { _engine->LoadScene("Help"); });
}

}  // namespace kavrel
