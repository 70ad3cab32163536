#include "Engine/Core/Type.h"

#include <gtest/gtest.h>

namespace {

using Engine::Type;

// The lifetime registry and the container ask these of any class they meet, so an answer that throws breaks them at
// run time, far from the declaration that is wrong.
TEST(RegisteredTypes, EachTellsItsBaseClassAndInterfaces) {
    const std::vector<const Type*> types = Type::Registered();
    ASSERT_GT(types.size(), 100);
    for (const Type* type : types) {
        EXPECT_NO_THROW({
            type->BaseClass();
            type->Interfaces();
        }) << type->FullName();
    }
}

} // namespace
