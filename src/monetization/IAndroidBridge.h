#pragma once

#include <memory>
#include <optional>
#include <string>

namespace monetization {

// An object of the application's Android side, made through the bridge.
class IAndroidObject {
public:
    virtual ~IAndroidObject() = default;
    // Calls a method that takes one text and returns one. None when the call fails or the
    // method returns null.
    virtual std::optional<std::string> CallText(const std::string& method, const std::string& argument) = 0;
};

// The platform's bridge to objects of the Android side.
class IAndroidBridge {
public:
    virtual ~IAndroidBridge() = default;
    // A new object of the named class (fully qualified); nullptr when it cannot be made.
    virtual std::unique_ptr<IAndroidObject> CreateObject(const std::string& className) = 0;
};

}  // namespace monetization
