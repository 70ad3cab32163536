#pragma once

#include "Engine/Core/Fields.h"
#include "Events/Utility/TypeCache/TypeCache.h"

namespace Trelvik::YieldInstructions {

/// One step of a scripted sequence, as data. In an asset it is {"class": name, fields...}.
class IYieldInstructionData {
public:
    virtual ~IYieldInstructionData() = default;

    /// The class of the processor that runs it.
    virtual const Engine::Type& ProcessorType() const = 0;
};

/// Shared, so that a running instruction outlives the object that launched it.
using InstructionPtr = std::shared_ptr<IYieldInstructionData>;
using InstructionArray = std::vector<InstructionPtr>;

template <class TProcessor = void>
class YieldInstructionData;

/// The base of all instructions.
template <>
class YieldInstructionData<> : public IYieldInstructionData {
public:
    static void Describe(Engine::Fields<YieldInstructionData>& fields) { fields.Extends<IYieldInstructionData>(); }
};

/// The base of the instructions that a `TProcessor` runs.
template <class TProcessor>
class YieldInstructionData : public YieldInstructionData<> {
public:
    static void Describe(Engine::Fields<YieldInstructionData>& fields) {
        fields.template Extends<YieldInstructionData<>>();
    }

    const Engine::Type& ProcessorType() const final { return Utility::UniqueIdentifier::TypeCache<TProcessor>::Value; }
};

} // namespace Trelvik::YieldInstructions
