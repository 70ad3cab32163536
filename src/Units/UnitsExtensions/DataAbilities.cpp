/*
 * Registers two unit abilities as types and describes, under the names "ID" and "Body", the one
 * private field that each of them holds.
 */
#include "Units/UnitsExtensions/DataAbilities.h"

#include "Engine/Core/Fields.h"

namespace Mabrion::UnitFramework {

REGISTER_TYPE(IdentificateAbility, Ability<GameUnit>);
REGISTER_TYPE(Body2DAbility, Ability<GameUnit>);

void IdentificateAbility::Describe(Engine::Fields<IdentificateAbility>& fields) {
    fields.Add("ID", &IdentificateAbility::id);
}

void Body2DAbility::Describe(Engine::Fields<Body2DAbility>& fields) {
    fields.Add("Body", &Body2DAbility::body);
}

} // namespace Mabrion::UnitFramework
