/*
 * Creates processors through the container on demand and files them by class for reuse.
 */
#include "UI/YieldInstructions/YieldInstructionPools.h"

namespace Trelvik::YieldInstructions {

using namespace Engine;

REGISTER_TYPE(YieldInstructionHandlePool);
REGISTER_TYPE(YieldInstructionProcessorPool);

void YieldInstructionProcessorPool::Describe(Fields<YieldInstructionProcessorPool>& fields) {
    fields.Inject(&YieldInstructionProcessorPool::_instantiator);
}

ProcessorPtr YieldInstructionProcessorPool::Get(const Type& type) {
    // The first request for a class registers its factory; later ones go straight to the pool.
    if (!_pool.HasFactory(&type)) {
        _pool.RegisterFactory(&type,
                              [this, &type] { return _instantiator->Create(type).As<IYieldInstructionProcessor>(); });
    }
    return _pool.Get(&type);
}

void YieldInstructionProcessorPool::Release(const ProcessorPtr& instructionProcessor) {
    // The key is the object's runtime class, as the base pointer doesn't tell which pool it came
    // from.
    _pool.Release(&TypeOf(*instructionProcessor), instructionProcessor);
}

} // namespace Trelvik::YieldInstructions
