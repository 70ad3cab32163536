#pragma once

#include "Engine/Input/PointerEvent.h"
#include "Scripts/Actors/Abilites/GameAbility.h"

/// Tells when the pointer presses on a fighter and when it lets go.
class ActorInteractionsAbility final : public GameAbility,
                                       public Engine::IPointerDownHandler,
                                       public Engine::IPointerUpHandler {
public:
    DisposableAction<Ref<GameUnit>> OnPassed;
    DisposableAction<Ref<GameUnit>> OnReleased;

private:
    void OnPointerDown(Engine::PointerEvent& /*event*/) override { OnPassed.Invoke(GetUnit()); }
    void OnPointerUp(Engine::PointerEvent& /*event*/) override { OnReleased.Invoke(GetUnit()); }
};
