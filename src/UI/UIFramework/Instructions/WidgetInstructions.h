/*
 * Pairs the data of four widget and pointer instructions with the processors that run them as
 * routines. A shared base prepares the data's provider when the processor is initialised, and
 * later turns it into one component of the first object provided. The event trigger instruction
 * goes by a tag instead and stands outside that base. A missing provider gives null, while a
 * provider that yields nothing throws, so the two failures reach a processor in different ways.
 */
#pragma once

#include "Engine/Injection/Container.h"
#include "Engine/Input/EventTrigger.h"
#include "Events/DisposableActions/CompositeDisposable.h"
#include "UI/Tags/ITagManager.h"
#include "UI/UIFramework/Providers/IObjectsProvider.h"
#include "UI/YieldInstructions/YieldInstructionProcessor.h"

namespace Trelvik::UIFramework::Instructions {

using YieldInstructions::YieldInstructionData;
using YieldInstructions::YieldInstructionProcessor;

/// Throws `InvalidOperationException` if it provides none.
Engine::SceneObject& FirstProvided(const Providers::IObjectsProvider& provider);

/// The base of the processors that act on the first object of their instruction's `ElementProvider`.
template <class TData>
class ElementInstructionProcessor : public YieldInstructionProcessor<TData> {
public:
    // `fields` has a type that depends on `TData`, so `template` is needed for `Extends<` to be
    // parsed as a template call.
    static void Describe(Engine::Fields<ElementInstructionProcessor>& fields) {
        fields.template Extends<YieldInstructionProcessor<>>();
        fields.Inject(&ElementInstructionProcessor::_diContainer);
    }

protected:
    // The provider comes with the instruction's data, and its own injected fields may still be
    // null. `TagObjectsProvider`, for instance, needs its tag manager as soon as its sequence is
    // read, so this has to run before `Element`.
    void OnInitialize() override {
        if (HasProvider()) {
            _diContainer->Inject(*this->Data()->ElementProvider);
        }
    }

    /// Null, with an error in the log, if the instruction has no provider.
    template <class T>
    T* Element() const {
        // The provider is dereferenced only once `Require` has passed. Callers have to test the
        // result for null before they use the component.
        return this->Require(HasProvider(), "element provider")
                   ? &FirstProvided(*this->Data()->ElementProvider).template RequireComponent<T>()
                   : nullptr;
    }

private:
    // Tests `Data()` first, so an instruction without data counts as one without a provider.
    bool HasProvider() const { return this->Data() && this->Data()->ElementProvider; }

    // Not owned. Injection has to fill it before `OnInitialize`, which uses it without a test.
    Engine::Container* _diContainer = nullptr;
};

/// Sets whether a widget's alpha group catches the pointer.
struct SetWidgetBlockRaycastsInstructionData final
    : YieldInstructionData<class SetWidgetBlockRaycastsInstructionProcessor> {
    static void Describe(Engine::Fields<SetWidgetBlockRaycastsInstructionData>& fields);

    std::shared_ptr<Providers::IObjectsProvider> ElementProvider;
    bool BlockRaycasts = false;
};

// The data's base list names this class with `class`, which declares it there, so the two can
// refer to each other within one header.
class SetWidgetBlockRaycastsInstructionProcessor final
    : public ElementInstructionProcessor<SetWidgetBlockRaycastsInstructionData> {
public:
    Engine::Routine Process() override;
};

/// Sets whether a widget's alpha group is interactable.
struct SetWidgetInteractableInstructionData final
    : YieldInstructionData<class SetWidgetInteractableInstructionProcessor> {
    static void Describe(Engine::Fields<SetWidgetInteractableInstructionData>& fields);

    std::shared_ptr<Providers::IObjectsProvider> ElementProvider;
    bool Interactable = false;
};

class SetWidgetInteractableInstructionProcessor final
    : public ElementInstructionProcessor<SetWidgetInteractableInstructionData> {
public:
    Engine::Routine Process() override;
};

/// Waits for the next click of a `Button`.
struct WaitButtonClickYieldInstructionData final : YieldInstructionData<class WaitButtonClickInstructionProcessor> {
    static void Describe(Engine::Fields<WaitButtonClickYieldInstructionData>& fields);

    std::shared_ptr<Providers::IObjectsProvider> ElementProvider;
};

class WaitButtonClickInstructionProcessor final
    : public ElementInstructionProcessor<WaitButtonClickYieldInstructionData> {
public:
    Engine::Routine Process() override;
    void OnDispose() override { _disposable.Dispose(); }

private:
    void Complete();

    DisposableActions::CompositeDisposable _disposable;
    bool _complete = false;
};

/// Waits for the next pointer event of one kind at the `EventTrigger` of a tagged object.
struct WaitEventTriggerYieldInstructionData final : YieldInstructionData<class WaitEventTriggerInstructionProcessor> {
    static void Describe(Engine::Fields<WaitEventTriggerYieldInstructionData>& fields);

    Engine::Ref<Tags::TagConfig> Tag;
    // The braces make this the enumerator of value zero, not an indeterminate one, until it is
    // set.
    Engine::EventTriggerType EventTriggerType{};
};

class WaitEventTriggerInstructionProcessor final
    : public YieldInstructionProcessor<WaitEventTriggerYieldInstructionData> {
public:
    static void Describe(Engine::Fields<WaitEventTriggerInstructionProcessor>& fields);

    Engine::Routine Process() override;
    void OnDispose() override { _disposable.Dispose(); }

private:
    void Complete(Engine::PointerEvent& event);

    Tags::ITagManager* _tagManager = nullptr;
    DisposableActions::CompositeDisposable _disposable;
    bool _complete = false;
};

} // namespace Trelvik::UIFramework::Instructions
