/*
 * Checks the distance at which Intersect says a ray enters a box, sphere or capsule, first on
 * hand-computed cases and then on a grid of rays at a very flat box.
 */
#include "Engine/Physics/Volume.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Engine;
using enum Volume::Shape;

namespace {

TEST(Volume, ARayEntersEachShapeAtItsSurface) {
    const Volume box{Box, {1, 2, 3}, {0, 0, 10}};
    const Volume diamond{Box, Vec3(1), {0, 0, 10}, EulerRotation({0, 45, 0})};
    const Volume sphere{Sphere, Vec3(1), {0, 0, 10}};
    // The size holds half extents: the straight side ends at y = 1, and caps of radius 0.5 reach
    // 1.5. At y = 1.3 a ray is 0.3 above the cap's centre, so it enters 0.4 before z = 10, at 9.6.
    const Volume capsule{Capsule, {0.5f, 1.5f, 0.5f}, {0, 0, 10}};
    struct Case {
        const char* name;
        Volume volume;
        Ray ray;
        std::optional<float> distance;
    };
    for (const auto& [name, volume, ray, distance] : {
             Case{"face", box, {{0.9f, 1.9f, 0}}, 7},
             {"beside the box", box, {{1.05f, 0, 0}}, {}},
             {"from far away", box, {{0, 0, -990}}, 997},
             {"from inside", box, {{0, 0, 9}}, 0},
             {"from the surface", box, {{0, 2, 10}, -UP}, 0},
             {"pointing away", box, {{0, 0, 6.9f}, -FORWARD}, {}},
             {"turned box", diamond, {{0.5f, 0, 0}}, 10.5f - std::sqrt(2.0f)},
             {"sphere", sphere, {{0.6f, 0, 0}}, 9.2f},
             {"past the sphere", sphere, {{0.75f, 0.75f, 0}}, {}},
             {"capsule's side", capsule, {{0, 0.9f, 0}}, 9.5f},
             {"capsule's cap", capsule, {{0, 1.3f, 0}}, 9.6f},
             {"past the cap", capsule, {{0.4f, 1.4f, 0}}, {}},
         }) {
        // A miss becomes -1, which no hit distance comes near, so a hit and a miss can't pass as
        // equal.
        EXPECT_NEAR(Intersect(ray, volume).value_or(-1), distance.value_or(-1), 0.01f) << name;
    }
}

TEST(Volume, EveryRayAtAWideThinPlateHitsItWhereItAims) {
    // The top face lies at y = 0, where the rays aim, so the expected distance is simply the
    // length of toAim.
    const Volume plate{Box, {50, 0.01f, 50}, {0, -0.01f, 0}};
    const Vec3 eye{0, 14, -11};
    for (int x = -100; x <= 100; x += 3) {
        for (int z = -100; z <= 100; z += 3) {
            const Vec3 toAim = Vec3(x, 0, z) * 0.1f - eye;
            ASSERT_NEAR(Intersect({eye, Normalized(toAim)}, plate).value_or(-1), std::hypot(toAim.x, toAim.y, toAim.z),
                        0.01f)
                << x << ", " << z;
        }
    }
}

} // namespace
