#pragma once

#include "Engine/Core/Log.h"
#include "UI/YieldInstructions/IYieldInstructionLauncher.h"

namespace Trelvik::YieldInstructions {

/// Turns an instruction into a routine. Processors are pooled, so each resets its own state when it is set up.
class IYieldInstructionProcessor {
public:
    virtual ~IYieldInstructionProcessor() = default;

    virtual void Setup(IYieldInstructionLauncher& launcher, InstructionPtr data) = 0;
    virtual Engine::Routine Process() = 0;
    virtual void OnCancel() = 0;
    virtual void OnFinish() = 0;
    /// Ends every run, be it finished, cancelled or failed.
    virtual void OnDispose() = 0;
};

template <class TData = void>
class YieldInstructionProcessor;

/// The base of all processors.
template <>
class YieldInstructionProcessor<> : public IYieldInstructionProcessor {
public:
    static void Describe(Engine::Fields<YieldInstructionProcessor>& fields) {
        fields.Extends<IYieldInstructionProcessor>();
    }

    void Setup(IYieldInstructionLauncher& launcher, InstructionPtr data) final {
        _launcher = &launcher;
        _data = std::move(data);
        OnSetup();
    }

    void OnCancel() override {}
    void OnFinish() override {}
    void OnDispose() override {}

    /// A launcher lives for as long as anything runs on it.
    IYieldInstructionLauncher& Launcher() const { return *_launcher; }
    /// Null for a processor that was set up in code.
    const IYieldInstructionData* Data() const { return _data.get(); }

protected:
    virtual void OnSetup() {}

    /// Logs an error unless the instruction has what it needs, and returns whether it has.
    bool Require(bool present, std::string_view what) const {
        if (!present) {
            Engine::Log::Error("{} has no {}", Engine::TypeOf(*this).Name(), what);
        }
        return present;
    }

private:
    IYieldInstructionLauncher* _launcher = nullptr;
    InstructionPtr _data;
};

/// The base of the processors that run a `TData`.
template <class TData>
class YieldInstructionProcessor : public YieldInstructionProcessor<> {
public:
    static void Describe(Engine::Fields<YieldInstructionProcessor>& fields) {
        fields.template Extends<YieldInstructionProcessor<>>();
    }

    const TData* Data() const { return _typedData; }

protected:
    virtual void OnInitialize() {}

private:
    void OnSetup() final {
        const IYieldInstructionData* data = YieldInstructionProcessor<>::Data();
        _typedData = dynamic_cast<const TData*>(data);
        if (data && !_typedData) {
            throw Engine::InvalidCastException("{} is not a {}", Engine::TypeOf(*data).Name(),
                                               Engine::TypeOf<TData>().Name());
        }
        OnInitialize();
    }

    const TData* _typedData = nullptr;
};

} // namespace Trelvik::YieldInstructions
