#pragma once

#include "Engine/Core/Delegate.h"
#include "Units/UnitFramework/Holder.h"

namespace Mabrion::UnitFramework {

/// Something that is active as long as nothing holds it off.
class IDeactivatable {
public:
    virtual ~IDeactivatable() = default;

    virtual bool IsActive() const = 0;
    /// Adding one twice, or removing one that is not held, does nothing.
    virtual void AddDeactivator(const Holder& deactivator) = 0;
    virtual void RemoveDeactivator(const Holder& deactivator) = 0;
    /// The engine objects first.
    virtual std::vector<Holder> GetDeactivators() const = 0;
};

/// The deactivators of a unit or an ability.
class Deactivatable : public virtual IDeactivatable {
public:
    void AddDeactivator(const Holder& deactivator) final;
    void RemoveDeactivator(const Holder& deactivator) final;
    std::vector<Holder> GetDeactivators() const final { return _deactivators.All(); }

    bool HasDeactivator(const Holder& deactivator) const { return _deactivators.Contains(deactivator); }
    int DeactivatorsCount() const { return _deactivators.Count(); }
    /// The class names of the deactivators that are not engine objects, for inspection.
    std::vector<std::string> objectDeactivators() const { return _deactivators.PlainTypeNames(); }

    /// Raised after the change has taken effect.
    Engine::Signal<> DeactivatorsChanged;

protected:
    void DropEngineDeactivators() { _deactivators.ClearEngineObjects(); }
    /// Holds the other off while this is inactive, and lets it go while this is active.
    void PassStateOn(IDeactivatable& other, const Holder& as) const;

private:
    virtual void OnDeactivatorsChanged() = 0;

    HolderList _deactivators;
};

} // namespace Mabrion::UnitFramework
