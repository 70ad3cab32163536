#pragma once

namespace Ostrel::Common::Templates {

/// The base of a class `T` with one shared instance, which is made on first use and seen as a `V`.
template <class T, class V = T>
class InstanceTemplate {
public:
    static V& Instance() {
        static T instance;
        return instance;
    }

protected:
    InstanceTemplate() = default;
};

} // namespace Ostrel::Common::Templates
