/*
 * Plays the animations of both fighter types at levels 1 to 11 and measures what a crowd of them
 * costs to draw. Prefabs come from the Looks folder through Show, which puts the type and level
 * together as the name, such as Bomb7. The tests need no game, just a bare test world that they
 * step themselves, and they destroy each level's fighters before the next level is shown.
 */
#include "Engine/Animation/Animator.h"
#include "Engine/Core/Fields.h"
#include "Engine/Rendering/Frame.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Scene/SceneObject.h"
#include "Support/TestWorld.h"

#include <gtest/gtest.h>

namespace {

using namespace Engine;

constexpr int LEVELS = 11;

struct HitListener : Behaviour {
    // The attack clip finds its receiver by this registered name, so a changed string would leave
    // hits at 0 for Bonko too.
    static void Describe(Fields<HitListener>& fields) { fields.Operation("HandleAttackAnimation", &HitListener::Hit); }
    void Hit() { ++hits; }

    int hits = 0;
};

REGISTER_TYPE(HitListener, Behaviour);

SceneObject& Show(const std::string& look) {
    return Instantiate(Resources::Current().Load<SceneObject>("Looks/" + look));
}

TEST(Looks, EveryFighterPlaysItsClipsAndOnlyABonkoHitsFromThem) {
    Testing::TestWorld world;
    for (const std::string type : {"Bonko", "Bomb"}) {
        for (int level = 1; level <= LEVELS; ++level) {
            SceneObject& look = Show(type + std::to_string(level));
            const auto& listener = look.AddComponent<HitListener>();
            auto& animator = look.RequireComponent<Animator>();

            animator.SetTrigger("TriggerMerge");
            world.RunFor(1);
            animator.SetFloat("MoveSpeed", 1);
            world.Step();
            EXPECT_EQ(animator.StateName(), "Walk") << look.Name();
            animator.SetFloat("MoveSpeed", 0);
            animator.SetTrigger("TriggerAttack");
            world.RunFor(1);

            // Exactly one hit is expected from a Bonko: a clip that fired its event twice would
            // fail here just as one that never did.
            EXPECT_EQ(listener.hits, type == "Bonko" ? 1 : 0) << look.Name();
            EXPECT_EQ(animator.StateName(), "Idle") << look.Name();
            Destroy(look);
        }
    }
}

TEST(Looks, TwentyFiveOfAnyFighterLeaveRoomForTheWidgetsInAFrame) {
    // The limits of a whole frame are 40,000 triangles and 80 draw calls, so the share set aside
    // for widgets leaves 38,500 and 70.
    constexpr std::size_t TRIANGLES = 40'000 - 1'500;
    constexpr std::size_t DRAW_CALLS = 80 - 10;

    Testing::TestWorld world;
    Show("Camera");
    Show("Arena");
    for (const std::string type : {"Bonko", "Bomb"}) {
        for (int level = 1; level <= LEVELS; ++level) {
            std::vector<Ref<SceneObject>> shown;
            for (int i = 0; i < 25; ++i) {
                shown.emplace_back(Show(type + std::to_string(level)));
                if (type == "Bomb") {
                    shown.emplace_back(Show("Bullet" + std::to_string(level)));
                }
            }
            const DrawList& list = BuildDrawList();
            // Guards the two limits below, which an empty list would meet as well.
            EXPECT_GT(list.meshes.size(), shown.size());
            EXPECT_LE(list.TriangleCount(), TRIANGLES) << type << level;
            EXPECT_LE(list.DrawCallCount(), DRAW_CALLS) << type << level;

            for (const Ref<SceneObject>& object : shown) {
                Destroy(object);
            }
            world.Step();
        }
    }
}

} // namespace
