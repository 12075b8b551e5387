#pragma once

#include <map>
#include <random>
#include <vector>

#include "resilience/harness/SteppedApp.h"

namespace kavrel::test {

/// Uses the app without rhyme or reason, in a world that misbehaves. The seed decides its choices; how far a download
/// has come by then is up to the machine, so two runs part ways sooner or later.
class RandomUser {
public:
    RandomUser(SteppedApp& app, Backend& backend, unsigned seed);

    /// One tap, drag, key or move of the phone, or one thing that happens to the phone.
    void Act();

    /// How often it has aimed at each control, by scene and name: "Main Menu/helpButton".
    const std::map<QString, int>& Taps() const { return _taps; }

private:
    void TapControl();
    void TapAnywhere();
    void AimAndTap();
    void Drag();
    void PressKey();
    void Move();
    void LookAround();
    void HoldUpCode();
    void FollowLink();
    void Wait();
    void TurnPhone() { _app.TurnPhone(); }
    void Misbehave();

    /// Now and then answers a dialog of the system, looks around in a new scene, and sits out a download.
    void React();
    QString AnyCode();
    QPointF AnyPixel();
    /// The standard distributions differ between libraries, and with them the run would.
    std::size_t Below(std::size_t limit) { return _random() % limit; }
    bool OneIn(std::size_t times) { return Below(times) == 0; }
    float Between(float low, float high) { return low + (high - low) * static_cast<float>(Below(1001)) / 1000; }

    SteppedApp& _app;
    Backend& _backend;
    std::mt19937 _random;
    std::map<QString, int> _taps;
    QString _scene;
    /// How many more actions the world's misbehaviour lasts, and the code stays held up.
    int _troubleLeft = 0;
    int _holdLeft = 0;
};

}  // namespace kavrel::test
