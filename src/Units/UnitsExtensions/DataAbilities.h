#pragma once

#include "Engine/Physics/Body.h"
#include "Events/Utility/UniqueIdentifier/UniqueIdentifier.h"
#include "Units/UnitsExtensions/GameUnit.h"

namespace Mabrion::UnitFramework {

/// Gives a unit an identifier from its template.
class IdentificateAbility final : public Ability<GameUnit> {
public:
    using Identifier = Trelvik::Utility::UniqueIdentifier::UniqueIdentifier;

    static void Describe(Engine::Fields<IdentificateAbility>& fields);

    const Identifier& ID() const { return id; }
    /// The identifier's text as it is stored, even if that is empty.
    operator const std::string&() const { return id.Value(); }

private:
    Identifier id;
};

/// Names a unit's 2D body.
class Body2DAbility final : public Ability<GameUnit> {
public:
    static void Describe(Engine::Fields<Body2DAbility>& fields);

    Engine::Ref<Engine::Body2D> Body() const { return body; }

private:
    Engine::Ref<Engine::Body2D> body;
};

} // namespace Mabrion::UnitFramework
