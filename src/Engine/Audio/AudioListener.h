#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {

/// The place from which positional sounds are heard.
class AudioListener final : public Behaviour {
public:
    /// The one that was enabled last, or null.
    static AudioListener* Current();

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine
