/*
 * Pairs an instruction that content can describe with the processor that carries it out, each
 * naming the other as a template argument.
 */
#pragma once

#include "Scripts/Packages.h"
#include "UI/YieldInstructions/YieldInstructionData.h"
#include "UI/YieldInstructions/YieldInstructionProcessor.h"

// Declared ahead because the data's base class names the processor, whose own base class needs the
// data.
class PlaySoundInstructionProcessor;

/// The instruction that plays a sound and does not wait for its end.
struct PlaySoundYieldInstructionData final
    : Trelvik::YieldInstructions::YieldInstructionData<PlaySoundInstructionProcessor> {
    static void Describe(Engine::Fields<PlaySoundYieldInstructionData>& fields);

    Ref<AudioTrack> SoundConfig;
};

class PlaySoundInstructionProcessor final
    : public Trelvik::YieldInstructions::YieldInstructionProcessor<PlaySoundYieldInstructionData> {
public:
    static void Describe(Engine::Fields<PlaySoundInstructionProcessor>& fields);

    Engine::Routine Process() override;

private:
    // Injected and not owned; null until then.
    IAudioManager* _audioManager = nullptr;
};
