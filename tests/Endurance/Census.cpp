/*
 * Measures what is still alive once the fighters are gone, so that two readings from one game can
 * be compared for growth. The armies are cleared first, then objects, listeners and heap bytes are
 * counted, and at the end the level is loaded again because the clearing has emptied it.
 */
#include "Endurance/Census.h"

#include "Engine/Audio/AudioSource.h"
#include "Engine/Scene/World.h"
#include "Scripts/GamePlay/Armies/ArmyViewAbility.h"
#include "Scripts/GamePlay/CurrencyManager.h"

#include <malloc.h>
#include <sanitizer/allocator_interface.h>

using namespace Engine;

namespace Testing {
namespace {

/// The scene object, its transform and the source.
constexpr std::size_t OBJECTS_PER_SOUND_SOURCE = 3;

// AddressSanitizer replaces malloc, so its own counter is asked there. Elsewhere the blocks that
// malloc maps separately are added, since uordblks leaves them out.
std::size_t HeapBytes() {
#if __has_feature(address_sanitizer)
    return __sanitizer_get_current_allocated_bytes();
#else
    const auto heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
#endif
}

} // namespace

Census Census::Of(PlayedGame& game) {
    const auto army = ArmyViewAbility::FindArmyUnit()->GetAbility<ArmyViewAbility>();
    army->DestroyAllActorsOfSide(ActorSideTypes::Own);
    army->DestroyAllActorsOfSide(ActorSideTypes::Enemy);
    game.RunFor(4);
    // Comes before the heap is read, so that what it lets go of is not counted.
    game.ForgetHistory();

    const auto& wallet = game.Resolve<CurrencyManager>();
    const Application& application = game.App();
    const std::size_t soundSources = World::Current().FindComponents<AudioSource>(Search::IncludeInactive).size();
    // Ten sources, for example, take 30 off the live objects, so a larger pool does not look like
    // a growth in objects.
    const Census census{
        .objects = Object::LiveCount() - soundSources * OBJECTS_PER_SOUND_SOURCE,
        .soundSources = soundSources,
        .subscriptions = wallet.OnChangedGoldCount.ListenerCount() + wallet.OnChangedGoldValue.ListenerCount() +
                         game.GamePlay().OnReadyBuyState.ListenerCount() + army->OnSpawnedActor.ListenerCount() +
                         application.FocusChanged.Count() + application.PauseChanged.Count(),
        .heapBytes = HeapBytes(),
    };

    game.GamePlay().UploadLevelScene(GamePlayManager::KEEP_LEVEL);
    game.Step();
    game.WaitFor("MainWindow/Start");
    return census;
}

std::string Census::ToString() const {
    return fmt::format("{} objects, {} sound sources, {} subscriptions, {} KiB", objects, soundSources, subscriptions,
                       heapBytes / 1024);
}

} // namespace Testing
