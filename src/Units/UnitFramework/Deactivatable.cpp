/*
 * Announces a change of the deactivators only when the list has really changed, first to the
 * subclass through its hook and then to outside listeners.
 */
#include "Units/UnitFramework/Deactivatable.h"

namespace Mabrion::UnitFramework {

void Deactivatable::AddDeactivator(const Holder& deactivator) {
    if (_deactivators.Add(deactivator)) {
        OnDeactivatorsChanged();
        DeactivatorsChanged.Invoke();
    }
}

void Deactivatable::RemoveDeactivator(const Holder& deactivator) {
    if (_deactivators.RemoveSwapBack(deactivator)) {
        OnDeactivatorsChanged();
        DeactivatorsChanged.Invoke();
    }
}

void Deactivatable::PassStateOn(IDeactivatable& other, const Holder& as) const {
    // Reads `IsActive()`, so the subclass must update its state before it calls this.
    if (IsActive()) {
        other.RemoveDeactivator(as);
    } else {
        other.AddDeactivator(as);
    }
}

} // namespace Mabrion::UnitFramework
