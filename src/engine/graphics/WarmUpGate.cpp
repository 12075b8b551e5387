#include "engine/graphics/WarmUpGate.h"

#include <algorithm>

namespace kavrel {

void WarmUpGate::Report(std::size_t index) {
    if (index < _reported.size()) _reported[index] = true;
}

void WarmUpGate::ReportDrawnOnce(std::size_t index) {
    if (index < _drawnOnce.size()) _drawnOnce[index] = true;
}

bool WarmUpGate::AllowsCommon(std::size_t index) const {
    return _isOpen || (index < _reported.size() && _reported[index]);
}

bool WarmUpGate::AllowsNeeded(std::size_t index) const {
    return AllowsCommon(index) || (index < _drawnOnce.size() && _drawnOnce[index]);
}

bool WarmUpGate::AllowsView() const {
    return _isOpen || std::ranges::any_of(_reported, [](bool reported) { return reported; });
}

bool WarmUpGate::AllReported() const {
    return std::ranges::all_of(_reported, [](bool reported) { return reported; });
}

}  // namespace kavrel
