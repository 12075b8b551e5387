#pragma once

#include <concepts>
#include <memory>

namespace kavrel {

/// Base of everything that a `WeakRef` can point at. (A `QObject` needs none: it has `QPointer`.)
class Referable {
public:
    Referable() = default;
    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;

protected:
    ~Referable() = default;

    /// Empties every reference now, for an object whose life ends before its destructor runs.
    void ExpireReferences() { _token.reset(); }

private:
    template <class T>
    friend class WeakRef;

    std::shared_ptr<void> _token = std::make_shared<bool>();
};

/// A pointer that becomes empty when its target goes. This is how a task finds its way back after a `co_await`:
///
///     const WeakRef self(this);
///     auto data = co_await Download();
///     if (!self) co_return;
template <class T>
class WeakRef {
public:
    WeakRef() = default;
    WeakRef(T* target) : _target(target) {
        if (target) _token = static_cast<const Referable*>(target)->_token;
    }
    template <std::derived_from<T> Derived>
    WeakRef(const WeakRef<Derived>& other) : WeakRef(other.Get()) {}

    T* Get() const { return _token.expired() ? nullptr : _target; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const WeakRef& other) const { return Get() == other.Get(); }

private:
    T* _target = nullptr;
    std::weak_ptr<void> _token;
};

}  // namespace kavrel
