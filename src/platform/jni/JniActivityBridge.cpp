/*
 * Calls Java methods by name through JNI and turns Java exceptions into `JavaError`. Each call
 * opens a `LocalFrame`, looks up the method by its signature, calls it and then lets
 * `ThrowPending` raise what Java threw. Where the signature holds a class that the caller does not
 * name, `FindForClassOrBase` searches for it. Objects that outlast a call are held by `Object`
 * through global references.
 */
#include "platform/jni/JniActivityBridge.h"

#include <algorithm>

namespace kavrel {
namespace {

/// Frees the local references made while it lives. Nothing else would, since this code never returns to Java.
class LocalFrame {
public:
    explicit LocalFrame(JNIEnv& env) : _env(env) { _env.PushLocalFrame(Capacity); }
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;
    // Carries no reference out, so whatever must outlive the frame needs a global one before this
    // runs.
    ~LocalFrame() { _env.PopLocalFrame(nullptr); }

private:
    static constexpr int Capacity = 64;

    JNIEnv& _env;
};

/// What a method such as `toString` gives; empty when it fails.
std::string CallText(JNIEnv& env, jobject object, const char* method) {
    const LocalFrame frame(env);
    jmethodID id = env.GetMethodID(env.GetObjectClass(object), method, "()Ljava/lang/String;");
    auto* text = static_cast<jstring>(env.CallObjectMethod(object, id));
    // An exception from the call must be gone before the string is read: JNI allows hardly any
    // calls while one is pending.
    env.ExceptionClear();
    const char* characters = text ? env.GetStringUTFChars(text, nullptr) : nullptr;
    if (!characters) return {};
    std::string result = characters;
    env.ReleaseStringUTFChars(text, characters);
    return result;
}

void ThrowPending(JNIEnv& env) {
    if (!env.ExceptionCheck()) return;
    jthrowable exception = env.ExceptionOccurred();
    // Cleared before `CallText`, which calls into Java again; `exception` still refers to the
    // object.
    env.ExceptionClear();
    throw JavaError(QString::fromStdString(CallText(env, exception, "toString")));
}

std::string WithSlashes(std::string className) {
    std::ranges::replace(className, '.', '/');
    return className;
}

/// A signature must name the declared class exactly, and that may be `type` or any of its bases. So this tries them
/// all, nearest first; `find` gets each as it is written in a signature.
template <class Find>
jmethodID FindForClassOrBase(JNIEnv& env, jclass type, Find find) {
    // Each miss leaves a NoSuchMethodError pending, which has to be cleared before the next try.
    // For an activity given to a method that takes a Context, the search climbs until it reaches
    // `Landroid/content/Context;`. At the topmost class there is no base left, so the last error
    // is thrown and the loop ends. Interfaces are not tried.
    while (true) {
        jclass base = env.GetSuperclass(type);
        if (jmethodID method = find("L" + WithSlashes(CallText(env, type, "getName")) + ";")) return method;
        if (!base) ThrowPending(env);
        env.ExceptionClear();
        type = base;
    }
}

}  // namespace

class JniActivityBridge::Object final : public IJavaObject {
public:
    Object(JNIEnv& env, jobject object) : _env(env), _object(env.NewGlobalRef(object)) {
        if (!_object) throw JavaError("The Java object is null.");
    }
    // Takes a global reference of its own, so that each copy deletes only its own.
    Object(const Object& other) : Object(other._env, other._object) {}
    Object& operator=(const Object&) = delete;
    ~Object() override { _env.DeleteGlobalRef(_object); }

    void CallVoid(const std::string& method) override {
        const LocalFrame frame(_env);
        _env.CallVoidMethod(_object, Method(method, "()V"));
        ThrowPending(_env);
    }

    void CallVoid(const std::string& method, IJavaObject& argument) override {
        const LocalFrame frame(_env);
        // Throws `std::bad_cast` for an argument from another implementation of `IJavaObject`.
        jobject value = dynamic_cast<Object&>(argument)._object;
        jclass type = _env.GetObjectClass(_object);
        jmethodID id = FindForClassOrBase(_env, _env.GetObjectClass(value), [&](const std::string& parameter) {
            return _env.GetMethodID(type, method.c_str(), ("(" + parameter + ")V").c_str());
        });
        _env.CallVoidMethod(_object, id, value);
        ThrowPending(_env);
    }

    bool CallBoolean(const std::string& method) override {
        const LocalFrame frame(_env);
        const jboolean result = _env.CallBooleanMethod(_object, Method(method, "()Z"));
        // After an exception `result` means nothing, so this check comes before it is used.
        ThrowPending(_env);
        return result != JNI_FALSE;
    }

private:
    jmethodID Method(const std::string& name, const char* signature) const {
        // Finds inherited methods too. A missing one throws here, so no null id reaches a call.
        // The class reference is local and relies on the caller's `LocalFrame`.
        jmethodID method = _env.GetMethodID(_env.GetObjectClass(_object), name.c_str(), signature);
        ThrowPending(_env);
        return method;
    }

    JNIEnv& _env;
    jobject _object;
};

JniActivityBridge::JniActivityBridge(JNIEnv& env, jobject activity)
    : _env(env), _activity(std::make_unique<Object>(env, activity)) {}

JniActivityBridge::~JniActivityBridge() = default;

std::unique_ptr<IJavaObject> JniActivityBridge::CurrentActivity() {
    return std::make_unique<Object>(*_activity);
}

std::unique_ptr<IJavaObject> JniActivityBridge::CallStatic(const std::string& className, const std::string& method) {
    const LocalFrame frame(_env);
    jclass type = _env.FindClass(WithSlashes(className).c_str());
    ThrowPending(_env);
    jmethodID id = FindForClassOrBase(_env, type, [&](const std::string& result) {
        return _env.GetStaticMethodID(type, method.c_str(), ("()" + result).c_str());
    });
    jobject object = _env.CallStaticObjectMethod(type, id);
    ThrowPending(_env);
    // The global reference is made before `frame` frees the local one. A method that returned null
    // ends in a `JavaError` here.
    return std::make_unique<Object>(_env, object);
}

}  // namespace kavrel
