#pragma once
// Reference counting in the classic engine's way: an object starts with one reference owned by the
// release pool (autorelease), which drops it when the pool is drained once a frame; a parent node or
// a keeper (RefPtr) retains it to keep it alive.

#include <cstddef>
#include <utility>

namespace engine {

class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

    void retain();
    /// Drops one reference; the object deletes itself at zero.
    void release();
    /// Hands the caller's reference to the current release pool.
    Ref* autorelease();
    unsigned referenceCount() const { return references_; }

protected:
    Ref() = default;
    virtual ~Ref();

private:
    unsigned references_ = 1;
};

/// The pool of autoreleased objects, drained by the director at the end of every frame.
class ReleasePool {
public:
    static void add(Ref* object);
    /// Releases every object added since the last drain (objects added while draining wait a frame).
    static void drain();
    static std::size_t pending();
};

/// Keeps one reference to an object for as long as the handle holds it.
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(T* object) : object_(object) {  // NOLINT: implicit on purpose, like a raw pointer
        if (object_) object_->retain();
    }
    RefPtr(const RefPtr& other) : RefPtr(other.object_) {}
    RefPtr(RefPtr&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    ~RefPtr() { reset(); }

    RefPtr& operator=(const RefPtr& other) { return *this = other.object_; }
    RefPtr& operator=(RefPtr&& other) noexcept {
        if (this != &other) {
            reset();
            object_ = std::exchange(other.object_, nullptr);
        }
        return *this;
    }
    RefPtr& operator=(T* object) {
        if (object) object->retain();
        reset();
        object_ = object;
        return *this;
    }

    void reset() {
        if (object_) std::exchange(object_, nullptr)->release();
    }
    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    operator T*() const { return object_; }  // NOLINT: reads like the raw pointer it stands for
    explicit operator bool() const { return object_ != nullptr; }

private:
    T* object_ = nullptr;
};

/// The classic two-phase creation: new, init(args...), autorelease; nullptr when init fails.
/// Classes expose it as their own static create(...).
template <class T, class... Args>
T* createObject(Args&&... args) {
    T* object = new T();
    if (!object->init(std::forward<Args>(args)...)) {
        delete object;
        return nullptr;
    }
    object->autorelease();
    return object;
}

}  // namespace engine
