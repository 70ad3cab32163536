/*
 * Opens windows and waits for them as steps of a routine. Each processor checks that its data
 * names a window template, takes the template's runtime class as the key, and asks the injected
 * window manager about that class. Opening listens to the manager first and then waits on the
 * window's own event if it is still needed. The two waits look the window up once and end at once
 * if it is not there.
 */
#include "UI/UIFramework/Instructions/WindowInstructions.h"

#include "UI/YieldInstructions/YieldInstructionsUtility.h"

namespace Trelvik::UIFramework::Instructions {

using namespace Engine;

using Windows::IWindow;
using YieldInstructions::YieldInstructionsUtility::WaitForObservableInvoke;

REGISTER_TYPE(OpenWindowYieldInstructionData, YieldInstructionData<>);
REGISTER_TYPE(OpenWindowInstructionProcessor, YieldInstructionProcessor<>);

void OpenWindowYieldInstructionData::Describe(Fields<OpenWindowYieldInstructionData>& fields) {
    fields.Add("Window", &OpenWindowYieldInstructionData::Window);
    fields.Add("Payload", &OpenWindowYieldInstructionData::Payload);
}

void OpenWindowInstructionProcessor::Describe(Fields<OpenWindowInstructionProcessor>& fields) {
    fields.Inject(&OpenWindowInstructionProcessor::_windowManager);
}

Routine OpenWindowInstructionProcessor::Process() {
    // `Require` comes first, so the template is dereferenced only when there is one.
    if (!Require(Data() && Data()->Window, "window") || _windowManager->IsOpen(TypeOf(*Data()->Window))) {
        co_return;
    }
    const Type* type = &TypeOf(*Data()->Window);

    // A window without an animation has opened before there is a window to listen to.
    _hasOpened = false;
    // `|=` keeps the flag once it is set: if this class opens and then another does, true | false
    // stays true, where a plain assignment would lose it.
    AddListener(_windowManager->OnOpened(), [this, type](const Type& opened) {
        _hasOpened |= opened == *type;
    }).AddTo(_disposable);

    // Waits only for an opening still to come. If the flag is already set, the event has passed,
    // and waiting for it could hold the routine for good.
    if (IWindow* window = Open(*type); window && !_hasOpened) {
        co_yield WaitForObservableInvoke(Launcher(), window->OpenedAction());
    }
}

IWindow* OpenWindowInstructionProcessor::Open(const Type& type) const {
    // The template's class decides, not the payload: a payload window gets `Payload` even when
    // that is empty.
    if (Data()->WindowHasPayload()) {
        return _windowManager->Open(type, Data()->Payload);
    }
    // The cast serves only as a test, and it throws before the manager is asked to open anything.
    if (!dynamic_cast<Windows::IDefaultWindow*>(Data()->Window.Get())) {
        throw InvalidOperationException("{} is neither a default window nor a payload window", type.Name());
    }
    return _windowManager->Open(type);
}

REGISTER_TYPE(WaitWindowCloseYieldInstructionData, YieldInstructionData<>);
REGISTER_TYPE(WaitWindowCloseInstructionProcessor, YieldInstructionProcessor<>);

void WaitWindowCloseYieldInstructionData::Describe(Fields<WaitWindowCloseYieldInstructionData>& fields) {
    fields.Add("Window", &WaitWindowCloseYieldInstructionData::Window);
}

void WaitWindowCloseInstructionProcessor::Describe(Fields<WaitWindowCloseInstructionProcessor>& fields) {
    fields.Inject(&WaitWindowCloseInstructionProcessor::_windowManager);
}

Routine WaitWindowCloseInstructionProcessor::Process() {
    if (!Require(Data() && Data()->Window, "window")) {
        co_return;
    }
    // Null means that there is nothing to close, so the routine ends without yielding.
    if (IWindow* window = _windowManager->TryGetWindow(TypeOf(*Data()->Window))) {
        co_yield WaitForObservableInvoke(Launcher(), window->ClosedAction());
    }
}

REGISTER_TYPE(WaitWindowOpenYieldInstructionData, YieldInstructionData<>);
REGISTER_TYPE(WaitWindowOpenInstructionProcessor, YieldInstructionProcessor<>);

void WaitWindowOpenYieldInstructionData::Describe(Fields<WaitWindowOpenYieldInstructionData>& fields) {
    fields.Add("Window", &WaitWindowOpenYieldInstructionData::Window);
}

void WaitWindowOpenInstructionProcessor::Describe(Fields<WaitWindowOpenInstructionProcessor>& fields) {
    fields.Inject(&WaitWindowOpenInstructionProcessor::_windowManager);
}

Routine WaitWindowOpenInstructionProcessor::Process() {
    if (!Require(Data() && Data()->Window, "window")) {
        co_return;
    }
    // A window that is not there yet is not waited for; the routine ends at once.
    if (IWindow* window = _windowManager->TryGetWindow(TypeOf(*Data()->Window))) {
        co_yield WaitForObservableInvoke(Launcher(), window->OpenedAction());
    }
}

} // namespace Trelvik::UIFramework::Instructions
