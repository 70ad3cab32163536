/*
 * Checks the order of EulerRotation's turns and that LookRotation faces a direction without
 * rolling.
 */
#include "Engine/Core/Math.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(Math, EulerRotationTurnsAboutZThenXThenY) {
    EXPECT_LT(glm::distance(EulerRotation({0, 90, 0}) * FORWARD, RIGHT), 1e-5f);
    EXPECT_LT(glm::distance(EulerRotation({90, 0, 0}) * FORWARD, -UP), 1e-5f);
    // Traced: about Z, RIGHT becomes UP; about X, that becomes FORWARD; about Y, that is RIGHT
    // again. Any other order ends elsewhere.
    EXPECT_LT(glm::distance(EulerRotation({90, 90, 90}) * RIGHT, RIGHT), 1e-5f);
}

TEST(Math, LookRotationFacesAnyDirectionAndStaysUpright) {
    for (const Vec3 direction : {Vec3(3, 0, -4), Vec3(0, -2, 1), UP, -UP, -FORWARD}) {
        const Quat look = LookRotation(direction);
        EXPECT_LT(glm::distance(look * FORWARD, Normalized(direction)), 1e-5f);
        EXPECT_NEAR((look * RIGHT).y, 0, 1e-5f);
    }
    EXPECT_EQ(LookRotation(Vec3(0)), NO_ROTATION);
}

} // namespace
} // namespace Engine
