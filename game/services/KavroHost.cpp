// Kavro's calls into the host layer, through the registry the host filled. A missing void method
// does nothing, a missing int method gives -1 and a missing text method "".

#include "game/services/Kavro.h"

#include "engine/base/Log.h"
#include "game/services/Host.h"

#include <variant>

namespace {

// Finds a host function by name and descriptor and calls it through a pointer of the matching
// type. The public calls go through hostMethod and turn its null into their own fallback, so they
// need no other error path. eShutdown and getTimeNow sit on top with fixed names.
template <class Signature>
const Signature* hostMethod(const char* name, const char* descriptor) {
    if (!name) return nullptr;
    const HostMethods::Method* method = HostMethods::getInstance()->find(name, descriptor);
    if (!method) return nullptr;
    // Yields null when the registered entry holds another signature, so a mismatch is treated like
    // a missing method.
    const Signature* call = std::get_if<Signature>(method);
    return call && *call ? call : nullptr;
}

}  // namespace

void Kavro::callJava(const char* name) {
    if (auto* method = hostMethod<HostMethods::VoidMethod>(name, HostMethods::kVoid)) (*method)();
}

void Kavro::callJavaString(const char* name, const char* text) {
    if (auto* method = hostMethod<HostMethods::VoidStringMethod>(name, HostMethods::kVoidString))
        (*method)(text ? text : "");
}

int Kavro::getJavaInt(const char* name) {
    auto* method = hostMethod<HostMethods::IntMethod>(name, HostMethods::kInt);
    // A method that itself returns -1 cannot be told apart from a missing one.
    return method ? (*method)() : -1;
}

std::string Kavro::getJavaString(const char* name, const char* text) {
    auto* method = hostMethod<HostMethods::StringStringMethod>(name, HostMethods::kStringString);
    return method ? (*method)(text ? text : "") : std::string();
}

void Kavro::eShutdown() {
    engine::log("call java");
    callJava("openAppbrain");
}

int Kavro::getTimeNow() {
    // Without the host method, -1 is both logged and returned, so callers must expect it.
    int now = getJavaInt("getCurrentMinute");
    engine::log("getCurrentMinute %d", now);
    return now;
}
