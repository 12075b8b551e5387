#pragma once

namespace kavrel {

class IReachability {
public:
    virtual ~IReachability() = default;

    /// Whether the device reports a network. No request is made to find out.
    virtual bool IsInternetReachable() const = 0;
};

}  // namespace kavrel
