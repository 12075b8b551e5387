#pragma once

#include <cstddef>
#include <set>

#include <QByteArrayView>

namespace kavrel::render {

/// Which common variants (`CommonVariants()`) the warm-up's helper processes have drawn, as they report it.
///
/// The graphics driver keeps the programs that it compiles in a cache on disk, which every process of the machine
/// shares. Helpers that draw the warm-up first pay for the compiling on cores of their own; the app's warm-up then
/// draws each variant only once it is reported, and finds its program in that cache instead of compiling it while the
/// menu waits. A report is a line `common N` for `CommonVariants()[N]`. The gate opens whole once no helper is left.
class WarmUpGate {
public:
    /// One line of a report, with or without its line break. Anything else is ignored.
    void Read(QByteArrayView line);
    /// Nothing waits for the helpers any more.
    void Open() { _isOpen = true; }

    bool IsOpen() const { return _isOpen; }
    bool AllowsCommon(std::size_t index) const { return _isOpen || _drawn.contains(index); }

private:
    bool _isOpen = false;
    std::set<std::size_t> _drawn;
};

}  // namespace kavrel::render
