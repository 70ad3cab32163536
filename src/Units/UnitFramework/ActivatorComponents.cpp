#include "Units/UnitFramework/ActivatorComponents.h"

#include "Engine/Core/Fields.h"
#include "Engine/Core/Log.h"
#include "Units/LifetimeManagement/Lifetime.h"

using namespace Engine;
using namespace Mabrion::LifetimeManagement;

namespace Mabrion::UnitFramework {

REGISTER_TYPE(ActiveUnitComponent, Behaviour);
REGISTER_TYPE(ActiveComponent, Behaviour, IAbilityComponent);

template <class Self, class Subject>
Self* ActivatorComponent<Self, Subject>::For(Subject& subject) {
    const auto* host = dynamic_cast<Component*>(&subject);
    if (!host) {
        Log::Exception(NotImplementedException());
        return nullptr;
    }
    const std::vector<Self*> present = host->GetSceneObject().template GetComponents<Self>();
    auto found = std::ranges::find(present, Ref(subject), &Self::_subject);
    if (found == present.end()) {
        found = std::ranges::find_if(present, [](const Self* component) { return !component->_subject; });
    }
    Self& component = found != present.end() ? **found : host->GetSceneObject().template AddComponent<Self>();
    component.SetSubject(subject);
    return &component;
}

template <class Self, class Subject>
void ActivatorComponent<Self, Subject>::AddActivator(const Holder& activator) {
    if (_activators.Add(activator)) {
        UpdateState();
        ActivatorAdded.Invoke(static_cast<Self&>(*this), activator);
    }
}

template <class Self, class Subject>
bool ActivatorComponent<Self, Subject>::RemoveActivator(const Holder& activator) {
    if (!_activators.RemoveKeepingOrder(activator)) {
        return false;
    }
    UpdateState();
    ActivatorRemoved.Invoke(static_cast<Self&>(*this), activator);
    return true;
}

template <class Self, class Subject>
void ActivatorComponent<Self, Subject>::SetSubject(Ref<Subject> subject) {
    if (subject == _subject) {
        return;
    }
    Lifetime::RemoveObserver<Subject>(_subject.Get(), *this, true);
    _subject = subject;
    if (!subject) {
        return;
    }
    Lifetime::AddObserver<Subject>(*subject, *this, true);
    if (subject->IsLifetimeInitialized()) {
        UpdateState();
    }
}

template <class Self, class Subject>
void ActivatorComponent<Self, Subject>::UpdateState() {
    if (!_subject) {
        return;
    }
    if (ActivatorsCount() > 0) {
        _subject->RemoveDeactivator(this);
    } else {
        _subject->AddDeactivator(this);
    }
}

template <class Self, class Subject>
void ActivatorComponent<Self, Subject>::OnDisposed(Subject& subject) {
    _activators.ClearEngineObjects();
    subject.RemoveDeactivator(this);
}

template class ActivatorComponent<ActiveUnitComponent, IActiveUnit>;
template class ActivatorComponent<ActiveComponent, IActiveAbility>;

} // namespace Mabrion::UnitFramework
