/*
 * Runs a drag as a small state machine kept in the held fighter, its first cell, the cell last
 * found below it and the merge flag. A press starts the drag, each passive update refreshes the
 * cell and moves the fighter, and a release settles it as a move, a merge or a return. Release and
 * deactivation both finish in EndDrag, which resets that state. A move or a merge changes the
 * cells first and then has ArmyViewAbility save them.
 */
#include "Scripts/GamePlay/Armies/ArmyInteractionsAbility.h"

#include "Engine/Core/Fields.h"
#include "Engine/Input/Input.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Rendering/Camera.h"
#include "Scripts/Actors/Abilites/ActorBaseAbility.h"
#include "Scripts/Actors/Abilites/ActorInteractionsAbility.h"
#include "Scripts/Actors/Abilites/ActorViewAbility.h"
#include "Scripts/Actors/Fighters.h"
#include "Scripts/GamePlay/Armies/ActorsDataConfig.h"
#include "Scripts/GamePlay/Armies/ArmyViewAbility.h"
#include "Scripts/GamePlay/Armies/Cell.h"
#include "Scripts/Particle/ParticleManager.h"
#include "Scripts/UI/Windows/NewWumbletWindow.h"
#include "Services/AudioManager/IAudioManager.h"
#include "Services/Configs/IConfigProvider.h"
#include "UI/UIFramework/Windows/IWindowManager.h"

using namespace Engine;

REGISTER_TYPE(ArmyInteractionsAbility::PersistentData);
REGISTER_TYPE(ArmyInteractionsAbility, GameAbility, IPassiveAbility);

void ArmyInteractionsAbility::PersistentData::Describe(Fields<PersistentData>& fields) {
    fields.Add("MaxLevelBombActor", &PersistentData::MaxLevelBombActor);
    fields.Add("MaxLevelBonkoActor", &PersistentData::MaxLevelBonkoActor);
}

void ArmyInteractionsAbility::Describe(Fields<ArmyInteractionsAbility>& fields) {
    fields.Required("mergeSound", &ArmyInteractionsAbility::mergeSound);
    fields.Required("mergeParticle", &ArmyInteractionsAbility::mergeParticle);
    fields.Add("maxLevelActors", &ArmyInteractionsAbility::maxLevelActors);
    fields.Required("movingPlaneCollider", &ArmyInteractionsAbility::movingPlaneCollider);
    fields.Add("movingActorOffset", &ArmyInteractionsAbility::movingActorOffset);
    fields.Inject(&ArmyInteractionsAbility::_persistentData, &ArmyInteractionsAbility::_windowManager,
                  &ArmyInteractionsAbility::_particleManager, &ArmyInteractionsAbility::_configProvider,
                  &ArmyInteractionsAbility::_audioManager);
}

void ArmyInteractionsAbility::Initialize() {
    _actorsDataConfig = _configProvider->Get<ActorsDataConfig>();
}

void ArmyInteractionsAbility::RefreshInteractionOwnActors() {
    // Dropping the old subscriptions first keeps a fighter that was already on the grid from being
    // handled twice for one press.
    _compositeDisposable.Dispose();
    for (const Ref<GameUnit>& fighter : Fighters::OfSide(ActorSideTypes::Own)) {
        if (const auto grip = fighter->GetAbility<ActorInteractionsAbility>()) {
            AddListener(grip->OnPassed, {this, &ArmyInteractionsAbility::HandleActorPassed})
                .AddTo(_compositeDisposable);
            AddListener(grip->OnReleased, {this, &ArmyInteractionsAbility::HandleActorReleased})
                .AddTo(_compositeDisposable);
        }
    }
    GetAbility<ArmyViewAbility>()->UpdateActorInfos();
}

void ArmyInteractionsAbility::HandleActorPassed(Ref<GameUnit> unit) {
    // A second finger must not take over the first one's drag, whose cells would then belong to another fighter.
    if (!IsActive() || _passedActor) {
        return;
    }
    EndDrag();
    _passedActor = unit;
    unit->GetAbility<ActorViewAbility>()->SetActiveOutline(true);
    _originalActorPositionY = unit->GetTransform().Position().y;
}

void ArmyInteractionsAbility::PassiveAct() {
    if (_passedActor) {
        // The check goes before the move, so that the first ray of a drag falls from where the
        // fighter stood and finds its home cell. Moved first, it could already hang over another
        // cell, which would then be taken for its home.
        CheckCurrentCell();
        MovingPassedActor();
    }
}

void ArmyInteractionsAbility::CheckCurrentCell() {
    const Transform& dragged = _passedActor->GetTransform();
    const auto hit = Physics::Raycast({dragged.Position(), -dragged.Up()}, {CELL_LAYER_NAME});
    const Ref<Cell> cell = hit ? hit->collider->GetComponent<Cell>() : nullptr;
    // Off the grid the last cell found stays entered, so a release there still drops the fighter
    // into it.
    if (!cell) {
        return;
    }
    if (!_originalCell) {
        _originalCell = cell;
    }
    if (_enterCell && _enterCell != cell) {
        _enterCell->SetDefaultView();
    }
    _enterCell = cell;

    // The home cell keeps its fighter during the drag, so it is locked by the dragged one itself
    // and must not count as taken.
    const bool isTaken = cell->IsLocked() && cell->ActorInCell() != _passedActor;
    _isReadyMerge = isTaken && IsMergeActors(*cell->ActorInCell(), *_passedActor);
    if (_isReadyMerge) {
        cell->SetMergeView();
    } else if (isTaken) {
        cell->SetBlockView();
    } else {
        cell->SetSelectedView();
    }
}

void ArmyInteractionsAbility::MovingPassedActor() const {
    const Input& input = Input::Current();
    const Vec2 pointer = input.TouchCount() > 0 ? input.TouchPosition(0) : input.MousePosition();
    const Camera* camera = Camera::Main();
    if (const auto hit = camera ? movingPlaneCollider->Raycast(camera->ScreenPointToRay(pointer)) : std::nullopt) {
        const Vec3 point = hit->point + movingActorOffset;
        // The offset is added before clamping, so it cannot push the fighter out of the range: an
        // x of 6 becomes 4.5, a z of 0 becomes -0.5. The height ignores the hit point.
        _passedActor->GetTransform().SetPosition({
            std::clamp(point.x, _borderRangeHorizontal.x, _borderRangeHorizontal.y),
            _originalActorPositionY + movingActorOffset.y,
            std::clamp(point.z, _borderRangeVertical.x, _borderRangeVertical.y),
        });
    }
}

bool ArmyInteractionsAbility::IsMergeActors(GameUnit& actorInCell, GameUnit& passedActor) const {
    const auto standing = actorInCell.GetAbility<ActorBaseAbility>();
    const auto dragged = passedActor.GetAbility<ActorBaseAbility>();
    // The dragged level must be below the limit so that the result has a level to go to: with a
    // limit of 11, two fighters of level 10 merge into one of 11, and two of level 11 do not
    // merge.
    return dragged->Level() < maxLevelActors && standing->ActorType() == dragged->ActorType() &&
           standing->Level() == dragged->Level();
}

void ArmyInteractionsAbility::HandleActorReleased(Ref<GameUnit> unit) {
    // A second finger's release carries another unit and must not end this drag.
    if (!IsActive() || !_passedActor || unit != _passedActor) {
        return;
    }
    // Without a cell, the press and the release came between two frames and the fighter has not moved.
    if (_enterCell) {
        Drop();
    }
    EndDrag();
}

void ArmyInteractionsAbility::Drop() {
    if (!_enterCell->IsLocked()) {
        // SetActorInCell does not empty the old cell, so without this the fighter would stand in
        // two cells and be saved twice.
        _originalCell->Clear();
        _enterCell->SetActorInCell(_passedActor);
        GetAbility<ArmyViewAbility>()->UpdateActorInfos();
    } else if (_isReadyMerge) {
        MergeActors();
    } else {
        // Also the way back for a release over the home cell, which is locked by the fighter
        // itself. The cells end as they began, so nothing is saved.
        _originalCell->SetActorInCell(_passedActor);
    }
}

void ArmyInteractionsAbility::EndDrag() {
    if (_enterCell) {
        _enterCell->SetDefaultView();
    }
    if (_passedActor) {
        _passedActor->GetAbility<ActorViewAbility>()->SetActiveOutline(false);
    }
    _passedActor = nullptr;
    _originalCell = _enterCell = nullptr;
    _originalActorPositionY = 0;
    _isReadyMerge = false;
}

void ArmyInteractionsAbility::MergeActors() {
    const auto dragged = _passedActor->GetAbility<ActorBaseAbility>();
    Fighters::Dismiss(*_enterCell->ActorInCell());
    Fighters::Dismiss(*_passedActor);
    _originalCell->Clear();

    GameUnit& merged = *GetAbility<ArmyViewAbility>()->SpawnActorInCell(ActorSideTypes::Own, dragged->ActorType(),
                                                                        dragged->Level() + 1, *_enterCell);
    merged.GetAbility<ActorViewAbility>()->PlayMergeAnimation();
    _particleManager->SpawnParticle(*mergeParticle, merged.GetTransform().Position(), &merged.GetTransform());
    _audioManager->PlayOnce(mergeSound);
    CheckIsNewWumblet(merged);
    // Comes last because it saves the cells, which must already hold the merged fighter, and gives
    // that one its drag listeners.
    RefreshInteractionOwnActors();
}

void ArmyInteractionsAbility::CheckIsNewWumblet(GameUnit& actor) {
    const auto fighter = actor.GetAbility<ActorBaseAbility>();
    // A reference into the saved record, so the assignment below is what Save writes. Starting
    // from 1, the first Bonko of level 2 raises it and opens the window, and a second one of level
    // 2 returns early.
    int& highest = fighter->ActorType() == ActorTypes::Bonko ? _persistentData->MaxLevelBonkoActor
                                                             : _persistentData->MaxLevelBombActor;
    if (fighter->Level() <= highest) {
        return;
    }
    highest = fighter->Level();
    _persistentData.Save();

    const ActorData& entry = _actorsDataConfig->Entry(fighter->ActorType(), fighter->Level() - 1);
    _windowManager->Open<NewWumbletWindow>(NewWumbletWindow::Payload{
        .NameActor = entry.Name(),
        .SpriteActor = entry.Icon(),
        .SoundActor = entry.Sound(),
        .LevelActor = fighter->Level(),
        .AttackDamageActor = fighter->Attack(),
        .HealthActor = fighter->Heal(),
    });
}

void ArmyInteractionsAbility::OnDeactivated() {
    // The release will be ignored, and the fighter must not go into the fight hanging in the air.
    if (_passedActor && _originalCell) {
        _originalCell->SetActorInCell(_passedActor);
    }
    EndDrag();
}

// Losing focus counts as a release over the last cell. If a pause follows, its call finds no
// fighter held and returns at once.
void ArmyInteractionsAbility::OnApplicationFocus(bool focused) {
    if (!focused) {
        HandleActorReleased(_passedActor);
    }
}

void ArmyInteractionsAbility::OnApplicationPause(bool paused) {
    if (paused) {
        HandleActorReleased(_passedActor);
    }
}
