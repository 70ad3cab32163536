#pragma once

#include "Scripts/Actors/Abilites/GameAbility.h"
#include "Scripts/Utility/SavedRecord.h"

class ActorsDataConfig;
class Cell;
class IParticleManager;
class ParticleConfig;

namespace Engine {
class BoxCollider;
}

/// Lets the player drag the own fighters from cell to cell, and merge two equal ones into one of the next level.
/// The gameplay manager holds it inactive during a fight.
class ArmyInteractionsAbility final : public GameAbility, public IPassiveAbility {
public:
    static constexpr const char* CELL_LAYER_NAME = "Cell";

    /// The highest level that each type has reached by merging.
    struct PersistentData {
        static constexpr const char* SAVE_KEY = "ArmyInteractionsAbility";
        static void Describe(Engine::Fields<PersistentData>& fields);

        int MaxLevelBombActor = 1;
        int MaxLevelBonkoActor = 1;
    };

    static void Describe(Engine::Fields<ArmyInteractionsAbility>& fields);

    /// Makes the own fighters that there are now draggable, and saves the army.
    void RefreshInteractionOwnActors();
    bool IsMergeActors(GameUnit& actorInCell, GameUnit& passedActor) const;

    void PassiveAct() override;

private:
    void Initialize() override;
    void Destroy() override { _compositeDisposable.Dispose(); }
    void OnDeactivated() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;

    void HandleActorPassed(Ref<GameUnit> unit);
    void HandleActorReleased(Ref<GameUnit> unit);
    void CheckCurrentCell();
    void MovingPassedActor() const;
    void Drop();
    void EndDrag();
    void MergeActors();
    void CheckIsNewWumblet(GameUnit& actor);

    Ref<AudioTrack> mergeSound;
    Ref<ParticleConfig> mergeParticle;
    /// Fighters of this level do not merge.
    int maxLevelActors = 11;
    /// The plane in which a dragged fighter follows the pointer.
    Ref<Engine::BoxCollider> movingPlaneCollider;
    Engine::Vec3 movingActorOffset{0};

    Engine::Vec2 _borderRangeHorizontal{-4.5f, 4.5f};
    Engine::Vec2 _borderRangeVertical{-5, -0.5f};
    Ref<GameUnit> _passedActor;
    float _originalActorPositionY = 0;
    Ref<Cell> _originalCell;
    /// The cell under the dragged fighter.
    Ref<Cell> _enterCell;
    bool _isReadyMerge = false;
    CompositeDisposable _compositeDisposable;
    Ref<ActorsDataConfig> _actorsDataConfig;

    SavedRecord<PersistentData> _persistentData;
    IWindowManager* _windowManager = nullptr;
    IParticleManager* _particleManager = nullptr;
    IConfigProvider* _configProvider = nullptr;
    IAudioManager* _audioManager = nullptr;
};
