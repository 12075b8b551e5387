#pragma once

#include <memory>
#include <string>

namespace kavrel {

/// An object on the Java side of an Android app. A call that fails there throws.
class IJavaObject {
public:
    virtual ~IJavaObject() = default;

    virtual void CallVoid(const std::string& method) = 0;
    virtual void CallVoid(const std::string& method, IJavaObject& argument) = 0;
    virtual bool CallBoolean(const std::string& method) = 0;
};

/// The way from the app to its Android activity and its own Java classes.
class IActivityBridge {
public:
    virtual ~IActivityBridge() = default;

    virtual std::unique_ptr<IJavaObject> CurrentActivity() = 0;
    /// Calls a static method without arguments that returns an object; `className` is written with dots.
    virtual std::unique_ptr<IJavaObject> CallStatic(const std::string& className, const std::string& method) = 0;
};

}  // namespace kavrel
