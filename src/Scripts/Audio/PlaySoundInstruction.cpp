/*
 * Connects the sound instruction's data with the processor that runs it: the data brings the track
 * from content, and the processor hands it to the injected audio manager.
 */
#include "Scripts/Audio/PlaySoundInstruction.h"

#include "Engine/Core/Fields.h"
#include "Services/AudioManager/IAudioManager.h"

using namespace Engine;

REGISTER_TYPE(PlaySoundYieldInstructionData, Trelvik::YieldInstructions::YieldInstructionData<>);
REGISTER_TYPE(PlaySoundInstructionProcessor, Trelvik::YieldInstructions::YieldInstructionProcessor<>);

void PlaySoundYieldInstructionData::Describe(Fields<PlaySoundYieldInstructionData>& fields) {
    fields.Add("SoundConfig", &PlaySoundYieldInstructionData::SoundConfig);
}

void PlaySoundInstructionProcessor::Describe(Fields<PlaySoundInstructionProcessor>& fields) {
    fields.Inject(&PlaySoundInstructionProcessor::_audioManager);
}

Routine PlaySoundInstructionProcessor::Process() {
    // Missing data leads to a null track here, not to a null dereference. The routine then ends at
    // once.
    _audioManager->PlayOnce(Data() ? Data()->SoundConfig : nullptr);
    co_return;
}
