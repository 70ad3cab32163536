#pragma once

namespace Engine {

/// Something that is ended explicitly. The container disposes the services that implement it at shutdown.
class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

} // namespace Engine
