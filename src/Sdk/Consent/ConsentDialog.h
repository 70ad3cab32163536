#pragma once

#include "Engine/Core/Delegate.h"
#include "Engine/Scene/Component.h"

namespace Sdk {

/// The local consent service's question. Its template wires its two buttons to "Accept" and "Refuse".
class ConsentDialog final : public Engine::Behaviour {
public:
    static void Describe(Engine::Fields<ConsentDialog>& fields);

    /// The dialog calls back once, with whether the player has accepted, and then closes.
    void Ask(Engine::Delegate<bool> onAnswer) { _onAnswer = std::move(onAnswer); }

private:
    void Accept() { Answer(true); }
    void Refuse() { Answer(false); }
    void Answer(bool accepted);

    Engine::Delegate<bool> _onAnswer;
};

} // namespace Sdk
