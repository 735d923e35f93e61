/*
 * Counts references and defers releases through one process-wide pool.
 */
#include "engine/base/Ref.h"

#include <cassert>
#include <vector>

namespace engine {

namespace {
std::vector<Ref*>& pool() {
    static std::vector<Ref*> objects;
    return objects;
}
}  // namespace

Ref::~Ref() = default;

void Ref::retain() {
    assert(references_ > 0);
    ++references_;
}

void Ref::release() {
    assert(references_ > 0);
    if (--references_ == 0) delete this;
}

// Adds no reference: the pool takes over the caller's, so a second call needs a second reference.
Ref* Ref::autorelease() {
    ReleasePool::add(this);
    return this;
}

void ReleasePool::add(Ref* object) { pool().push_back(object); }

void ReleasePool::drain() {
    std::vector<Ref*> objects;
    // Swapping first keeps the loop valid when a destructor autoreleases another object, since
    // that one goes into the emptied pool.
    objects.swap(pool());
    for (Ref* object : objects) object->release();
}

std::size_t ReleasePool::pending() { return pool().size(); }

}  // namespace engine
