/*
 * Holds the fighter of one grid square and switches the square's sprite to show how a drop there
 * would end.
 */
#include "Scripts/GamePlay/Armies/Cell.h"

#include "Engine/Core/Fields.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Widgets/SpriteRenderer.h"
#include "Units/UnitsExtensions/GameUnit.h"

using namespace Engine;

REGISTER_TYPE(Cell, Component);

void Cell::Describe(Fields<Cell>& fields) {
    fields.Add("index", &Cell::index);
    fields.Required("spriteRenderer", &Cell::spriteRenderer);
    fields.Add("defaultSprite", &Cell::defaultSprite);
    fields.Add("selectedSprite", &Cell::selectedSprite);
    fields.Add("blockSprite", &Cell::blockSprite);
    fields.Add("mergeSprite", &Cell::mergeSprite);
}

// The former cell keeps its reference until the caller clears it. The fighter must not be null;
// Clear empties a cell.
void Cell::SetActorInCell(Ref<GameUnit> actor) {
    actor->GetTransform().SetPosition(GetTransform().Position());
    _actorInCell = actor;
}

void Cell::Show(Ref<Sprite> sprite) const {
    spriteRenderer->SetSprite(sprite);
}
