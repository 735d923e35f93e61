/*
 * Keeps the host's methods in one map keyed by name and descriptor together, so a name can have
 * several signatures and registering the same pair again replaces the earlier method.
 */
#include "game/services/Host.h"

HostMethods* HostMethods::getInstance() {
    static HostMethods registry;
    return &registry;
}

const HostMethods::Method* HostMethods::find(const std::string& name, const std::string& descriptor) const {
    auto found = methods_.find({name, descriptor});
    // The pointer holds until this entry is removed; adding others does not disturb it.
    return found == methods_.end() ? nullptr : &found->second;
}

void HostMethods::remove(const std::string& name, const std::string& descriptor) { methods_.erase({name, descriptor}); }

void HostMethods::put(const std::string& name, const std::string& descriptor, Method method) {
    methods_[{name, descriptor}] = std::move(method);
}
