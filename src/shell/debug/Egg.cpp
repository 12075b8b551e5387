/*
 * Turns taps on a hidden button into two effects, each tied to an exact count, so a sixth or an
 * eleventh tap does nothing.
 */
#include "shell/debug/Egg.h"

#include "platform/Log.h"
#include "shell/debug/DebugIndicator.h"

namespace kavrel {

void Egg::Init(GeneralSettings& settings, Engine& engine) {
    _settings = &settings;
    _engine = &engine;
}

void Egg::OnEggButtonClick() {
    ++_counter;
    Log::Guarded([this] {
        // With the debug mode already on, no second indicator is made.
        if (_counter == 5 && !_settings->IsDebug) {
            _settings->IsDebug = true;
            _engine->PersistentScene().GetResources().Instantiate(DebugIndicator::Resource);
        } else if (_counter == 10) {
            _engine->LoadScene("Egg");
        }
    });
}

void Egg::OnBackButtonClick() {
    _engine->LoadScene(0);
}

}  // namespace kavrel
