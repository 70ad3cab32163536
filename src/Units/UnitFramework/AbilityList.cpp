#include "Units/UnitFramework/AbilityList.h"

#include "Units/LifetimeManagement/ListExtensions.h"

using namespace Engine;
using namespace Mabrion::LifetimeManagement;

namespace Mabrion::UnitFramework {
namespace {

bool IsKindOf(const AbilityBase& ability, const Type& type) {
    return TypeOf(ability).Is(type);
}

} // namespace

bool AbilityList::Add(AbilityBase& ability) {
    _nullAbilitiesList.clear();
    return Helper::AddUnique(_abilities, ability);
}

void AbilityList::Remove(AbilityBase& ability) {
    Helper::RemoveSwapBack(_abilities, ability);
    for (auto& [key, cached] : _abilitiesDictionary) {
        if (cached.Get() == &ability) {
            cached = Search(*key, IsExactly(ability, *key) ? IsExactly : IsKindOf);
        }
    }
}

void AbilityList::Cache(const Type& key, AbilityBase& ability) {
    if (!Cached(key)) {
        _abilitiesDictionary[&key] = ability;
    }
}

AbilityBase* AbilityList::Cached(const Type& key) const {
    const auto found = _abilitiesDictionary.find(&key);
    return found == _abilitiesDictionary.end() ? nullptr : found->second.Get();
}

AbilityBase* AbilityList::Find(const Type& key, Test test) {
    // A lookup of a base may have entered a subclass under the key, which a lookup of the exact class must not take.
    AbilityBase* const cached = Cached(key);
    if (cached && test(*cached, key)) {
        return cached;
    }
    const std::pair search(&key, test);
    if (std::ranges::count(_nullAbilitiesList, search) > 0) {
        return nullptr;
    }
    AbilityBase* const found = Search(key, test);
    if (!found) {
        _nullAbilitiesList.push_back(search);
    } else if (!cached) {
        Cache(key, *found);
    }
    return found;
}

AbilityBase* AbilityList::Search(const Type& key, Test test) const {
    const auto found = std::ranges::find_if(_abilities, [&](const auto& each) { return each && test(*each, key); });
    return found == _abilities.end() ? nullptr : found->Get();
}

} // namespace Mabrion::UnitFramework
