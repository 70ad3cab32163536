/*
 * Walks capsules to their goals through a Solver and checks that they arrive, keep apart and leave
 * frozen capsules where they stand. Each frame Crowd sets the constraints and walk of its solids,
 * steps the solver and then records the closest pair, so the tests judge the whole run and not
 * only its end. Each test runs once per frame rate listed at the bottom.
 */
#include "Engine/Physics/Solver.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include <deque>

using namespace Engine;

namespace {

constexpr float RADIUS = 0.4f;
constexpr float SPEED = 3;

/// Capsules that each walk to a goal and freeze there, as fighters do.
class Crowd {
public:
    struct Member {
        Solid solid;
        Vec3 goal;

        float DistanceLeft() const { return glm::distance(solid.volume.centre, goal); }
    };

    Member& Add(Vec3 start, Vec3 goal) {
        // A deque keeps references to its elements valid while it grows at the end; the tests hold
        // pointers to earlier members while adding more.
        Member& member = _members.emplace_back(Member{{{Volume::Shape::Capsule, {RADIUS, 0.8f, RADIUS}, start}}, goal});
        _solver.Add(member.solid);
        return member;
    }

    void Run(float seconds, float framesPerSecond) {
        for (int frame = 0; frame < int(seconds * framesPerSecond); ++frame) {
            for (Member& member : _members) {
                auto& [solid, goal] = member;
                // A member whose goal is its start is frozen from the first frame, which is how
                // the tests make obstacles.
                solid.constraints = member.DistanceLeft() < 0.01f
                                        ? Constraints::FreezeAll
                                        : Constraints::FreezePositionY | Constraints::FreezeRotation;
                // A displacement for one frame, not a velocity: at 4 frames per second it is 0.75,
                // nearly a capsule's width of 0.8.
                solid.walk = MoveTowards(solid.volume.centre, goal, SPEED / framesPerSecond) - solid.volume.centre;
            }
            _solver.Step(1 / framesPerSecond);
            NoteClosestPair();
        }
    }

    float closest = 100;

private:
    void NoteClosestPair() {
        for (auto first = _members.begin(); first != _members.end(); ++first) {
            for (auto second = first + 1; second != _members.end(); ++second) {
                closest = std::min(closest, glm::distance(first->solid.volume.centre, second->solid.volume.centre));
            }
        }
    }

    std::deque<Member> _members;
    Solver _solver;
};

class Walkers : public testing::TestWithParam<float> {};

TEST_P(Walkers, GoRoundWhatStandsInTheirWayWithoutMovingIt) {
    struct Case {
        const char* name;
        std::vector<Vec3> standing;
    };
    // The narrow gap is 1.4 between centres, so 0.6 wide. The outer two of the hollow stand nearer
    // the walker, which heads into a pocket.
    for (const auto& [name, standing] : {
             Case{"head-on", {{0, 0, 0}}},
             {"a gap too narrow", {{-0.7f, 0, 0}, {0.7f, 0, 0}}},
             {"a row", {{-1.5f, 0, 0}, {-0.5f, 0, 0}, {0.5f, 0, 0}, {1.5f, 0, 0}}},
             {"a hollow", {{-1.2f, 0, -0.8f}, {-0.5f, 0, 0}, {0.5f, 0, 0}, {1.2f, 0, -0.8f}}},
         }) {
        Crowd crowd;
        std::vector<const Crowd::Member*> members{&crowd.Add({0, 0, -3}, {0, 0, 3})};
        for (const Vec3 place : standing) {
            members.push_back(&crowd.Add(place, place));
        }
        crowd.Run(5, GetParam());
        EXPECT_LT(members[0]->DistanceLeft(), 0.01f) << name;
        for (std::size_t index = 1; index < members.size(); ++index) {
            EXPECT_EQ(members[index]->DistanceLeft(), 0) << name;
        }
        // Capsules touch at 0.8, so an overlap below 0.11 passes.
        EXPECT_GT(crowd.closest, 2 * RADIUS - 0.11f) << name;
    }
}

TEST_P(Walkers, PassThroughAnOncomingArmyAndKeepTheirHeight) {
    Crowd crowd;
    std::vector<const Crowd::Member*> members;
    for (const float x : {-4.0f, -2.0f, 0.0f, 2.0f, 4.0f}) {
        for (const float z : {-4.0f, -2.0f, 2.0f, 4.0f}) {
            // Goals mirror starts through the origin, so all straight paths cross there.
            members.push_back(&crowd.Add({x, 0, z}, {-x, 0, -z}));
        }
    }
    crowd.Run(10, GetParam());
    for (const auto* member : members) {
        EXPECT_LT(member->DistanceLeft(), 0.01f);
        EXPECT_EQ(member->solid.volume.centre.y, 0);
    }
    EXPECT_GT(crowd.closest, RADIUS);
}

INSTANTIATE_TEST_SUITE_P(AtFrameRate, Walkers, testing::Values(4.0f, 30.0f, 60.0f, 240.0f));

} // namespace
