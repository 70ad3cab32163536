// What a frame of the fullest battle costs the processor, beside what its physics alone would.

#include "Engine/Rendering/Frame.h"
#include "Scripts/UI/Windows/GameWindow.h"
#include "Support/Game/PlayedGame.h"

#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <chrono>
#include <deque>

namespace {

/// Times frames one by one, since the slow ones matter as much as the average.
class FrameTimes {
public:
    // Runs the frame once and keeps its wall time in milliseconds. The clock is steady, so a
    // change of the system's time cannot distort a sample.
    template <class Frame>
    void Time(Frame frame) {
        const auto start = std::chrono::steady_clock::now();
        frame();
        _milliseconds.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }

    void Report(benchmark::State& state) {
        // Sorting in place gives up the order of the frames, so this comes after the last Time
        // call. At least one frame must have been timed. With 3000 samples the median is the
        // element at index 1500 and p99 the one at 2970.
        std::ranges::sort(_milliseconds);
        state.counters["median_ms"] = _milliseconds[_milliseconds.size() / 2];
        state.counters["p99_ms"] = _milliseconds[_milliseconds.size() * 99 / 100];
    }

private:
    std::vector<double> _milliseconds;
};

/// Bullet alone, with 25 capsules that all walk to one point.
void CrowdingCapsules(benchmark::State& state) {
    btCapsuleShape shape(0.45f, 0.5f);
    // The world keeps pointers to the bodies, and a deque does not move its elements as it grows.
    // Declared before the world, the bodies also outlive it.
    std::deque<btRigidBody> bodies;
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher(&configuration);
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world(&dispatcher, &broadphase, &solver, &configuration);
    world.setGravity({0, 0, 0});
    for (int i = 0; i < 25; ++i) {
        btRigidBody& body = bodies.emplace_back(1, nullptr, &shape);
        // A grid of five by five around the origin: body 7 gets row 1 and column 2, so it starts
        // at x 0 and z -1.5.
        const auto [row, column] = std::div(i, 5);
        body.translate({1.8f * static_cast<float>(column - 2), 0, 1.5f * static_cast<float>(row - 2)});
        body.setLinearFactor({1, 0, 1});
        // Bodies that come to rest would otherwise fall asleep and make the later steps cheaper.
        body.setActivationState(DISABLE_DEACTIVATION);
        world.addRigidBody(&body);
    }

    FrameTimes times;
    for ([[maybe_unused]] auto frame : state) {
        times.Time([&] {
            for (btRigidBody& body : bodies) {
                // Body 12 starts exactly at the origin, where a plain normalisation would divide
                // by zero.
                body.setLinearVelocity((-body.getCenterOfMassPosition()).safeNormalize() * 2);
            }
            // With no substeps allowed, Bullet advances by exactly the time given, so each sample
            // holds one step.
            world.stepSimulation(1.0f / 60, 0);
        });
    }
    times.Report(state);
}

/// Fifteen against ten from start to finish, each frame with its draw list.
void FullestBattle(benchmark::State& state) {
    std::vector<ActorInfo> army;
    for (int cell = 0; cell < 15; ++cell) {
        army.emplace_back(cell < 10 ? ActorTypes::Bonko : ActorTypes::Bomb, cell, 10);
    }
    Testing::PlayedGame game;
    game.WriteArmy(army);
    game.WriteProgress(75);
    game.Launch();

    FrameTimes times;
    for ([[maybe_unused]] auto battle : state) {
        // Loading the scene and building a first draw list stay outside the timed frames.
        game.GamePlay().UploadLevelScene(75);
        game.RunFor(1);
        Engine::BuildDrawList();
        game.GamePlay().StartLevel();
        while (game.IsOpen<GameWindow>()) {
            times.Time([&] {
                game.Step();
                benchmark::DoNotOptimize(Engine::BuildDrawList());
            });
        }
    }
    times.Report(state);
}

BENCHMARK(CrowdingCapsules)->Iterations(3000);
BENCHMARK(FullestBattle)->Iterations(10);

} // namespace
