#pragma once
// The host layer as the game sees it: static methods of the host class "com/kavro/pomelin/Pomelin",
// found by name and type descriptor at each call. A host (the desktop one, a phone one) registers its
// methods here; the Kavro wrappers call them, and a method nobody registered behaves as missing.

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <variant>

class HostMethods {
public:
    static constexpr const char* kHostClass = "com/kavro/pomelin/Pomelin";
    static constexpr const char* kVoid = "()V";
    static constexpr const char* kVoidString = "(Ljava/lang/String;)V";
    static constexpr const char* kInt = "()I";
    static constexpr const char* kStringString = "(Ljava/lang/String;)Ljava/lang/String;";

    using VoidMethod = std::function<void()>;
    using VoidStringMethod = std::function<void(const std::string&)>;
    using IntMethod = std::function<int()>;
    using StringStringMethod = std::function<std::string(const std::string&)>;
    using Method = std::variant<VoidMethod, VoidStringMethod, IntMethod, StringStringMethod>;

    /// The process-wide registry the game calls through.
    static HostMethods* getInstance();

    // One registration per descriptor (a name may carry several).
    void addVoid(const std::string& name, VoidMethod method) { put(name, kVoid, std::move(method)); }
    void addVoidString(const std::string& name, VoidStringMethod method) { put(name, kVoidString, std::move(method)); }
    void addInt(const std::string& name, IntMethod method) { put(name, kInt, std::move(method)); }
    void addStringString(const std::string& name, StringStringMethod method) {
        put(name, kStringString, std::move(method));
    }

    /// The method of that name and descriptor, or nullptr.
    const Method* find(const std::string& name, const std::string& descriptor) const;
    bool has(const std::string& name, const std::string& descriptor) const { return find(name, descriptor); }
    void remove(const std::string& name, const std::string& descriptor);
    /// Forgets every method (tests; a host being replaced).
    void clear() { methods_.clear(); }

private:
    void put(const std::string& name, const std::string& descriptor, Method method);

    std::map<std::pair<std::string, std::string>, Method> methods_;
};
