#pragma once

#include <memory>
#include <string>

#include <jni.h>

#include "platform/Errors.h"
#include "platform/device/IActivityBridge.h"

namespace kavrel {

/// An exception on the Java side, or a class or method that is not there. The message is Java's own.
class JavaError : public Error {
public:
    using Error::Error;
};

/// The bridge over the Java Native Interface. It and its objects belong to the thread of `env`, and must go before
/// the Java machine does.
class JniActivityBridge final : public IActivityBridge {
public:
    /// Keeps a reference of its own to `activity`.
    JniActivityBridge(JNIEnv& env, jobject activity);
    ~JniActivityBridge() override;

    std::unique_ptr<IJavaObject> CurrentActivity() override;
    std::unique_ptr<IJavaObject> CallStatic(const std::string& className, const std::string& method) override;

private:
    class Object;

    JNIEnv& _env;
    std::unique_ptr<Object> _activity;
};

}  // namespace kavrel
