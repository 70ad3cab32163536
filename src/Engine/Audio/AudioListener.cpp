/*
 * Lists a run's enabled listeners in the order they were enabled, so that when the current one is
 * disabled, the one before it takes over.
 */
#include "Engine/Audio/AudioListener.h"

#include "Engine/Core/Fields.h"
#include "Engine/Core/RunState.h"

namespace Engine {
namespace {

struct EnabledListeners : std::vector<Ref<AudioListener>> {};

} // namespace

REGISTER_TYPE(AudioListener, Behaviour);

AudioListener* AudioListener::Current() {
    const auto& listeners = RunState<EnabledListeners>();
    return listeners.empty() ? nullptr : listeners.back().Get();
}

void AudioListener::OnEnable() {
    RunState<EnabledListeners>().emplace_back(this);
}

void AudioListener::OnDisable() {
    // Erased by value, since it may stand anywhere.
    std::erase(RunState<EnabledListeners>(), Ref(this));
}

} // namespace Engine
