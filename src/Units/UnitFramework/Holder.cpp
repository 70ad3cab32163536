/*
 * Splits holders by whether they name an engine object, so a lookup, addition or removal searches
 * just one of the two lists.
 */
#include "Units/UnitFramework/Holder.h"

#include "Units/LifetimeManagement/ListExtensions.h"

using namespace Mabrion::LifetimeManagement;

namespace Mabrion::UnitFramework {

bool HolderList::Contains(const Holder& holder) const {
    // The null holder has no key, so it counts as plain and equals any other null holder.
    return std::ranges::count(holder.IsEngineObject() ? _engineObjects : _plainObjects, holder) > 0;
}

std::vector<Holder> HolderList::All() const {
    std::vector<Holder> all = _engineObjects;
    all.insert(all.end(), _plainObjects.begin(), _plainObjects.end());
    return all;
}

std::vector<std::string> HolderList::PlainTypeNames() const {
    std::vector<std::string> names;
    for (const Holder& holder : _plainObjects) {
        names.push_back(holder.GetType() ? holder.GetType()->Name() : "null");
    }
    return names;
}

bool HolderList::Add(const Holder& holder) {
    return Helper::AddUnique(ListFor(holder), holder);
}

bool HolderList::RemoveSwapBack(const Holder& holder) {
    return InternalListExtensions::RemoveAndSwapBack(ListFor(holder), holder);
}

bool HolderList::RemoveKeepingOrder(const Holder& holder) {
    // `std::erase` shifts the later holders down: taking B from A, B, C, D leaves A, C, D.
    return std::erase(ListFor(holder), holder) > 0;
}

std::vector<Holder>& HolderList::ListFor(const Holder& holder) {
    return holder.IsEngineObject() ? _engineObjects : _plainObjects;
}

} // namespace Mabrion::UnitFramework
