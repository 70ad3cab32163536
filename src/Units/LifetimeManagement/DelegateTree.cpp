/*
 * Carries a lifetime report through the node of the object's class and on to the nodes of its
 * supertypes. The object's own node changes the live list, tells the instance's listeners, the
 * perceivers and the callbacks, and then has each supertype node do the telling for its own
 * registrations. An object that itself perceives other types joins or leaves their nodes at the
 * end of the same pass. Late joiners catch up by a replay of the live list, so the list is changed
 * before a listener runs.
 */
#include "Units/LifetimeManagement/DelegateTree.h"

using namespace Engine;

namespace Mabrion::LifetimeManagement {

using enum LifetimeStep;

DelegateTreeBase::DelegateTreeBase(const Type& type)
    : _type(type), _lifetimeList(std::make_shared<LifetimeListBase>(type)) {}

void DelegateTreeBase::AddSubject(DelegateTreeBase& node, const Type& listenerInterface) {
    const bool perceives = listenerInterface.Is(TypeOf<IPerceiverBase>());
    (perceives ? _autoPerceive : _observableInstancesTrees).push_back({&node, &listenerInterface});
}

void DelegateTreeBase::LinkList() {
    // InvokeConstructed adds an object to its own node's list alone, so these links are what make
    // it show in the lists of its supertypes.
    for (const DelegateTreeBase* supertype : _supertypes) {
        supertype->_lifetimeList->AddSublist(_lifetimeList);
    }
}

void DelegateTreeBase::InvokeConstructed(ILifetime& object) {
    _lifetimeList->Add(object);
    InvokeConstructedSilent(object);
    InvokeCallbacks(Constructed, object);
    NotifySupertypes(Constructed, object);
    // The object is listed by now, so one that perceives its own type hears of its own
    // construction in the replay.
    for (const Subject& subject : _autoPerceive) {
        subject.node->AddPerceiverOnConstructed(ListenerOf(object, subject));
    }
}

void DelegateTreeBase::InvokeInitialized(ILifetime& object) {
    InvokeInitializedSilent(object);
    InvokeCallbacks(Initialized, object);
    NotifySupertypes(Initialized, object);
    for (const Subject& subject : _autoPerceive) {
        subject.node->AddPerceiverOnInitialized(ListenerOf(object, subject));
    }
}

void DelegateTreeBase::InvokeDisposed(ILifetime& object) {
    // Off the list first, so that the replay in RemovePerceiver below does not tell an object that
    // perceives its own type of its disposal a second time.
    _lifetimeList->Remove(object);
    // On the object's own node, and only there, those who follow the whole type hear of a disposal first.
    _perceivers.TellAll(Disposed, object);
    InvokeCallbacks(Disposed, object);
    NotifyInstanceListeners(Disposed, object);
    NotifySupertypes(Disposed, object);
    for (const Subject& subject : _autoPerceive) {
        subject.node->RemovePerceiver(ListenerOf(object, subject));
    }
    for (const Subject& subject : _observableInstancesTrees) {
        subject.node->RemoveObserver(ListenerOf(object, subject));
    }
}

void DelegateTreeBase::InvokeDestroyed(ILifetime& object) {
    if (object.IsLifetimeInitialized()) {
        throw Exception();
    }
    _instances.Remove(object.GetInstanceID());
    // Registrations made through a base or an interface are kept in that type's node under the
    // same id, so they must go as well.
    for (DelegateTreeBase* supertype : _supertypes) {
        supertype->_instances.Remove(object.GetInstanceID());
    }
}

void DelegateTreeBase::AddPerceiverOnConstructed(ILifetimeListener& perceiver) {
    if (_perceivers.Add(perceiver)) {
        Replay(Constructed, perceiver);
    }
}

void DelegateTreeBase::AddPerceiverOnInitialized(ILifetimeListener& perceiver) {
    // Registers nothing, so AddPerceiverOnConstructed must have run for the perceiver to hear of
    // later instances.
    Replay(Initialized, perceiver);
}

void DelegateTreeBase::RemovePerceiver(ILifetimeListener& perceiver) {
    if (_perceivers.Remove(perceiver)) {
        Replay(Disposed, perceiver);
    }
}

void DelegateTreeBase::AddObserver(ILifetime& instance, ILifetimeListener& observer, bool forceCachedEvents) {
    EntryFor(instance).observers.Add(observer);
    if (forceCachedEvents && instance.IsLifetimeInitialized()) {
        ListenerList::Tell(observer, Constructed, instance);
    }
}

void DelegateTreeBase::RemoveObserver(ILifetime& instance, ILifetimeListener& observer, bool forceCachedEvents) {
    const auto entry = FindEntry(instance);
    // Remove stands before the flag on purpose: the other way round, a call without
    // forceCachedEvents would leave the observer registered.
    if (entry && entry->observers.Remove(observer) && forceCachedEvents && instance.IsLifetimeInitialized()) {
        ListenerList::Tell(observer, Disposed, instance);
    }
}

void DelegateTreeBase::RemoveObserver(ILifetimeListener& observer) {
    for (const auto& [id, entry] : _instances) {
        ILifetime* const instance = entry->instance.Get();
        if (entry->observers.Remove(observer) && instance && _lifetimeList->Contains(*instance)) {
            ListenerList::Tell(observer, Disposed, *instance);
        }
    }
}

DelegateTreeBase::InstanceEntry& DelegateTreeBase::EntryFor(ILifetime& instance) {
    std::shared_ptr<InstanceEntry>& entry = _instances[instance.GetInstanceID()];
    if (!entry) {
        entry = std::make_shared<InstanceEntry>(InstanceEntry{instance});
    }
    return *entry;
}

// Shares ownership, so the entry outlives a listener that has the object destroyed in the middle
// of a dispatch.
std::shared_ptr<DelegateTreeBase::InstanceEntry> DelegateTreeBase::FindEntry(const ILifetime& instance) const {
    const auto* entry = _instances.Find(instance.GetInstanceID());
    return entry ? *entry : nullptr;
}

void DelegateTreeBase::InvokeSilent(LifetimeStep step, ILifetime& object) {
    NotifyInstanceListeners(step, object);
    _perceivers.TellAll(step, object);
}

void DelegateTreeBase::NotifySupertypes(LifetimeStep step, ILifetime& object) {
    for (DelegateTreeBase* supertype : _supertypes) {
        supertype->InvokeSilent(step, object);
        supertype->InvokeCallbacks(step, object);
    }
}

void DelegateTreeBase::NotifyInstanceListeners(LifetimeStep step, ILifetime& object) {
    if (const auto entry = FindEntry(object)) {
        entry->observers.TellAll(step, object);
        entry->callbacks[step].Invoke(object);
        // Emptied before the call, so a callback that registers another one fills a fresh slot,
        // which waits for the next report of this step.
        std::exchange(entry->oneTimeCallbacks[step], {}).Invoke(object);
    }
}

void DelegateTreeBase::InvokeCallbacks(LifetimeStep step, ILifetime& object) {
    _callbacks[step].Invoke(object);
    _generalCallbacks[step].Invoke(object);
}

void DelegateTreeBase::Replay(LifetimeStep step, ILifetimeListener& listener) const {
    for (int index = 0; index < _lifetimeList->Count(); ++index) {
        ListenerList::Tell(listener, step, (*_lifetimeList)[index]);
    }
}

// The cast starts from the address of the whole object, so this must run on the node of the
// object's own class, not on a supertype's.
ILifetimeListener& DelegateTreeBase::ListenerOf(ILifetime& object, const Subject& subject) const {
    // By way of the one interface, since the object has a listener part for each type that it follows.
    void* const part = _type.Cast(dynamic_cast<void*>(&object), *subject.listenerInterface);
    // A static_cast from void* adjusts no address, so the pointer must already be that of the
    // ILifetimeListener part.
    return *static_cast<ILifetimeListener*>(subject.listenerInterface->Cast(part, TypeOf<ILifetimeListener>()));
}

} // namespace Mabrion::LifetimeManagement
