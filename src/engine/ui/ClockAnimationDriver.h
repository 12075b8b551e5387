#pragma once

#include <QAnimationDriver>

#include "engine/Engine.h"

namespace kavrel {

/// While it lives, Qt's and QML's animations follow the engine's clock and move once a frame, before the updates.
class ClockAnimationDriver : public QAnimationDriver {
public:
    explicit ClockAnimationDriver(Engine& engine);

    qint64 elapsed() const override;

private:
    void start() override;

    Clock& _clock;
    Seconds _startTime{};
    Connection _tick;
};

}  // namespace kavrel
