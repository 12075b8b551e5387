#pragma once

#include <QString>

namespace kavrel {

/// Anything that a catalogue cell can show.
class IPreviewable {
public:
    virtual ~IPreviewable() = default;

    virtual QString PreviewUrl() const = 0;
    virtual QString TextLine1() const = 0;
    virtual QString TextLine2() const = 0;
};

}  // namespace kavrel
