#pragma once

#include "Engine/Scene/Component.h"
#include "Scripts/Packages.h"

namespace Engine {
class SpriteRenderer;
}

/// One square of an army's grid.
class Cell final : public Engine::Component {
public:
    static void Describe(Engine::Fields<Cell>& fields);

    /// Its position in its side's list, by which the save names it.
    int Index() const { return index; }
    Ref<GameUnit> ActorInCell() const { return _actorInCell; }
    bool IsLocked() const { return static_cast<bool>(_actorInCell); }

    /// Also moves the fighter here.
    void SetActorInCell(Ref<GameUnit> actor);
    void Clear() { _actorInCell = nullptr; }

    void SetDefaultView() const { Show(defaultSprite); }
    void SetSelectedView() const { Show(selectedSprite); }
    void SetBlockView() const { Show(blockSprite); }
    void SetMergeView() const { Show(mergeSprite); }

private:
    void Show(Ref<Engine::Sprite> sprite) const;

    int index = 0;
    Ref<Engine::SpriteRenderer> spriteRenderer;
    Ref<Engine::Sprite> defaultSprite;
    Ref<Engine::Sprite> selectedSprite;
    Ref<Engine::Sprite> blockSprite;
    Ref<Engine::Sprite> mergeSprite;

    Ref<GameUnit> _actorInCell;
};
