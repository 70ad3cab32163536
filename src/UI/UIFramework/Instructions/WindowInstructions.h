/*
 * Declares three window instructions, each a data struct with the processor that runs it. The data
 * holds a window template, and the processors reach the live window through an injected window
 * manager by the template's class. Only the opening instruction keeps state between its steps, a
 * listener and a flag, and so it is the one that has something to dispose of.
 */
#pragma once

#include "UI/UIFramework/Windows/Window.h"
#include "UI/YieldInstructions/YieldInstructionProcessor.h"

namespace Trelvik::UIFramework::Instructions {

using YieldInstructions::YieldInstructionData;
using YieldInstructions::YieldInstructionProcessor;

/// Opens a window, unless it is open or closing, and ends when it has opened. Of the template only the class counts.
struct OpenWindowYieldInstructionData final : YieldInstructionData<class OpenWindowInstructionProcessor> {
    static void Describe(Engine::Fields<OpenWindowYieldInstructionData>& fields);

    // Asks the template's runtime class. A null template gives false, as `dynamic_cast` of a null
    // pointer is null.
    bool WindowHasPayload() const { return dynamic_cast<Windows::IPayloadWindow<>*>(Window.Get()) != nullptr; }

    Engine::Ref<Windows::Window> Window;
    // Passed on only if `WindowHasPayload()` is true; a default window is opened without it.
    std::shared_ptr<Windows::IWindowPayload> Payload;
};

class OpenWindowInstructionProcessor final : public YieldInstructionProcessor<OpenWindowYieldInstructionData> {
public:
    static void Describe(Engine::Fields<OpenWindowInstructionProcessor>& fields);

    Engine::Routine Process() override;
    // Drops the listener on the manager. Its lambda holds `this`, so it must not outlive the
    // processor.
    void OnDispose() override { _disposable.Dispose(); }

private:
    Windows::IWindow* Open(const Engine::Type& type) const;

    Windows::IWindowManager* _windowManager = nullptr;
    DisposableActions::CompositeDisposable _disposable;
    // Written by the listener while `Open` runs or later, and read right after `Open`. `Process`
    // clears it at the start of each opening.
    bool _hasOpened = false;
};

/// Waits until a window that is there now has closed.
struct WaitWindowCloseYieldInstructionData final : YieldInstructionData<class WaitWindowCloseInstructionProcessor> {
    static void Describe(Engine::Fields<WaitWindowCloseYieldInstructionData>& fields);

    Engine::Ref<Windows::Window> Window;
};

class WaitWindowCloseInstructionProcessor final
    : public YieldInstructionProcessor<WaitWindowCloseYieldInstructionData> {
public:
    static void Describe(Engine::Fields<WaitWindowCloseInstructionProcessor>& fields);

    Engine::Routine Process() override;

private:
    Windows::IWindowManager* _windowManager = nullptr;
};

/// Waits until a window that is there now next finishes opening.
struct WaitWindowOpenYieldInstructionData final : YieldInstructionData<class WaitWindowOpenInstructionProcessor> {
    static void Describe(Engine::Fields<WaitWindowOpenYieldInstructionData>& fields);

    Engine::Ref<Windows::Window> Window;
};

class WaitWindowOpenInstructionProcessor final : public YieldInstructionProcessor<WaitWindowOpenYieldInstructionData> {
public:
    static void Describe(Engine::Fields<WaitWindowOpenInstructionProcessor>& fields);

    Engine::Routine Process() override;

private:
    Windows::IWindowManager* _windowManager = nullptr;
};

} // namespace Trelvik::UIFramework::Instructions
