#pragma once

#include "Engine/Scene/Component.h"
#include "Scripts/Packages.h"

/// A projectile on an arc whose end follows its target. It removes itself on arrival; its flight ends with it.
class Bullet final : public Engine::Behaviour {
public:
    enum class RotationType {
        /// Spins about the axis `rotation`.
        Custom,
        /// Spins about an axis of its own.
        Random,
        /// Points at the target, turned further by the Euler angles `rotation`.
        FollowTarget,
    };

    static void Describe(Engine::Fields<Bullet>& fields);
    static Engine::Vec3 CalculateQuadraticBezierPoint(float t, Engine::Vec3 p0, Engine::Vec3 p1, Engine::Vec3 p2);

    /// Starts the flight. The callback runs on arrival, if the target is still there.
    void SetTarget(const GameUnit& target, Engine::Delegate<> callback);

private:
    Engine::Task<> Fly(Engine::Delegate<> callback);
    /// One frame of the flight. Returns whether it has arrived.
    bool Advance();
    void Turn(float progress);

    /// Along the straight line from start to end, however high the arc.
    float speed = 1;
    /// Of the arc's control point above the middle of that line.
    float height = 3;
    Engine::Vec3 rotation{0};
    RotationType rotationType = RotationType::Custom;
    float rotationSpeed = 200;

    Ref<Engine::Transform> _target;
    Engine::Vec3 _startPoint{0};
    Engine::Vec3 _endPoint{0};
    Engine::Vec3 _controlPoint{0};
    float _elapsedTime = 0;
    Engine::Vec3 _endPositionOffset{0, 0.5f, 0};
};
