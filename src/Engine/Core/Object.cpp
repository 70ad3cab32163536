/*
 * Gives each live object a slot and a new id; a handle is alive while the shared table still holds
 * its id in that slot.
 */
#include "Engine/Core/Object.h"

namespace Engine {
namespace {

constinit std::vector<std::uint32_t> freeSlots;
constinit std::int32_t lastId = 0;

} // namespace

Object::Object() {
    auto& ids = ObjectHandle::_idsBySlot;
    if (freeSlots.empty()) {
        freeSlots.push_back(static_cast<std::uint32_t>(ids.size()));
        ids.push_back(0);
    }
    _handle._slot = freeSlots.back();
    freeSlots.pop_back();
    _handle._id = ids[_handle._slot] = ++lastId;
}

Object::~Object() {
    Retire();
}

std::size_t Object::LiveCount() {
    return ObjectHandle::_idsBySlot.size() - freeSlots.size();
}

void Object::Retire() {
    // Retire may run before the destructor does; the check keeps the slot from being freed twice.
    if (_handle.IsAlive()) {
        ObjectHandle::_idsBySlot[_handle._slot] = 0;
        freeSlots.push_back(_handle._slot);
    }
}

} // namespace Engine
