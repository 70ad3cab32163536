#pragma once

#include "Units/UnitFramework/Ability.h"

#include <unordered_map>

namespace Mabrion::UnitFramework {

/// A unit's abilities in the order of their registration, with a memory of what was looked up in them.
class AbilityList {
public:
    using Test = bool (*)(const AbilityBase&, const Engine::Type&);

    static bool IsExactly(const AbilityBase& ability, const Engine::Type& type) {
        return Engine::TypeOf(ability) == type;
    }

    /// An entry is empty if that ability has been destroyed on its own.
    const std::vector<Engine::Ref<AbilityBase>>& All() const { return _abilities; }

    /// Returns whether it is new.
    bool Add(AbilityBase& ability);
    /// The last ability takes its place, and the next that fits takes over each of its keys.
    void Remove(AbilityBase& ability);

    /// Enters the ability under that key, unless another is there.
    void Cache(const Engine::Type& key, AbilityBase& ability);
    /// Null if nothing has been entered under that key. Never searches.
    AbilityBase* Cached(const Engine::Type& key) const;
    /// The cached ability if it passes the test, or else the first that does. A search that finds nothing is
    /// remembered, and so is one that finds an ability while nothing is cached under the key.
    AbilityBase* Find(const Engine::Type& key, Test test);

private:
    AbilityBase* Search(const Engine::Type& key, Test test) const;

    std::vector<Engine::Ref<AbilityBase>> _abilities;
    std::unordered_map<const Engine::Type*, Engine::Ref<AbilityBase>> _abilitiesDictionary;
    /// The searches that found nothing. One for an exact class says nothing about its subclasses, hence the test.
    std::vector<std::pair<const Engine::Type*, Test>> _nullAbilitiesList;
};

} // namespace Mabrion::UnitFramework
