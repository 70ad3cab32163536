/*
 * Hides how an object is made behind one call, which either runs a stored function or passes the
 * request on to the factory of the current platform.
 */
#pragma once

#include "Toolkit/Platform.h"

#include <functional>
#include <memory>

namespace Ostrel::Common::Factories {

/// Makes a `T` on request.
template <class T>
class IFactory {
public:
    virtual ~IFactory() = default;
    virtual T Create() = 0;
};

template <class T>
class LambdaFactory final : public IFactory<T> {
public:
    explicit LambdaFactory(std::function<T()> factory) : _factory(std::move(factory)) {}

    // An empty function is accepted by the constructor and throws std::bad_function_call only
    // here.
    T Create() override { return _factory(); }

private:
    std::function<T()> _factory;
};

/// Asks the factory of the platform that the program is built for.
template <class T>
class PlatformFactory : public IFactory<T> {
public:
    using Factory = std::shared_ptr<IFactory<T>>;

    PlatformFactory(Factory android, Factory ios, Factory editor)
        : _android(std::move(android)), _ios(std::move(ios)), _editor(std::move(editor)) {}

    // Any platform other than Android and iOS gets the editor's factory. Only the chosen one is
    // dereferenced, so it must not be null, while the other two may be.
    T Create() override { return (Platform::IsAndroid ? _android : Platform::IsIos ? _ios : _editor)->Create(); }

private:
    Factory _android;
    Factory _ios;
    Factory _editor;
};

} // namespace Ostrel::Common::Factories
