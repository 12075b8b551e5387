#pragma once

#include <cstddef>
#include <vector>

namespace kavrel {

/// Says whether the 3D warm-up draws the common kinds of material out of sight ahead of need, and each of them when.
/// A kind is counted by its place in the renderer's list of common kinds.
///
/// The graphics driver keeps what it compiles in a cache on disk that all of the machine's processes share. Where a
/// port has helper processes draw the common kinds first, on other cores, the app's warm-up draws each ahead of need
/// only once it is reported, and then finds its program in that cache rather than compiling it while the menu waits.
/// Where the driver keeps nothing, drawing ahead of need only moves the compiling into frames that the user sees: then
/// nothing is drawn ahead, and each kind is made when a scene first needs it.
///
/// The app owns it; the port's helpers feed it. Without them, as on a phone, it is open from the start.
class WarmUpGate {
public:
    explicit WarmUpGate(std::size_t kinds) : _reported(kinds, false), _drawnOnce(kinds, false) {}

    /// Holds each kind back until it is reported, or until `Open`.
    void Close() { _isOpen = false; }
    /// A first helper has drawn kind `index`: the driver's cache holds its programs as the driver compiled them, though
    /// not all that it makes of them in a later process. A scene that needs the kind need not wait any longer for it.
    /// One out of range is ignored.
    void ReportDrawnOnce(std::size_t index);
    /// A helper has drawn kind `index`, and the driver's cache holds all that the app makes of it. One out of range is
    /// ignored.
    void Report(std::size_t index);
    /// Lets every kind through.
    void Open() { _isOpen = true; }
    /// From now on, nothing is drawn ahead of need, and what is needed is not held back.
    void WarmNothingAhead() {
        _warmsAhead = false;
        _isOpen = true;
    }

    bool WarmsAhead() const { return _warmsAhead; }
    bool IsOpen() const { return _isOpen; }
    /// Whether kind `index` may be drawn ahead of need.
    bool AllowsCommon(std::size_t index) const;
    /// Whether kind `index` may be drawn for a scene that needs it.
    bool AllowsNeeded(std::size_t index) const;
    /// Whether the view's own first drawing, with its effects, may be drawn ahead of need: a helper draws it before any
    /// kind, so it is in the driver's cache once any kind is reported.
    bool AllowsView() const;
    /// Whether every kind has been reported drawn.
    bool AllReported() const;

private:
    std::vector<bool> _reported;
    std::vector<bool> _drawnOnce;
    bool _isOpen = true;
    bool _warmsAhead = true;
};

}  // namespace kavrel
