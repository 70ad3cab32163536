#pragma once

#include "Engine/Core/Object.h"

#include <string>

namespace Engine {

/// Shared data that is loaded once and lives until shutdown: a config, a sound, a model. In a file it is
/// {"class": name, fields...}.
class Asset : public Object {
public:
    /// The file's name without folder and ending.
    const std::string& Name() const { return _name; }

private:
    friend class Resources;

    /// The asset has been read.
    virtual void OnEnable() {}
    /// The application is shutting down.
    virtual void OnDisable() {}

    std::string _name;
};

} // namespace Engine
