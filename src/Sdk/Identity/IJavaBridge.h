#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Sdk {

/// An object on the Java side, which the program can only pass on.
class JavaObject {
public:
    virtual ~JavaObject() = default;
};

/// An object of the program's that the Java side sees as an implementation of one of its interfaces.
class JavaProxy : public JavaObject {
public:
    virtual std::string_view InterfaceName() const = 0;

    /// The Java side calls a method with one text, which may be null. It may do so on any thread.
    virtual void Invoke(std::string_view method, std::optional<std::string> argument) = 0;
};

/// The static members of a Java class. Asking for one that it lacks throws.
class IJavaClass {
public:
    virtual ~IJavaClass() = default;

    virtual std::shared_ptr<JavaObject> GetStatic(std::string_view field) = 0;
    virtual void CallStatic(std::string_view method, const std::vector<std::shared_ptr<JavaObject>>& arguments) = 0;
};

/// The way to the Android Java runtime.
class IJavaBridge {
public:
    /// The class whose static field holds the running activity.
    static constexpr std::string_view PLAYER_CLASS_NAME = "com.ostrel.engine.Player";

    virtual ~IJavaBridge() = default;

    /// Throws if there is no such class. The handle may outlive the bridge, but is not used then.
    virtual std::unique_ptr<IJavaClass> OpenClass(std::string_view name) = 0;
};

} // namespace Sdk
