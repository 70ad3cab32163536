/*
 * Flies a projectile along a quadratic Bezier curve to a target that may move. SetTarget fixes the
 * start and the control point and launches Fly, which calls Advance once a frame until it reports
 * arrival.
 */
#include "Scripts/Actors/Bullets/Bullet.h"

#include "Engine/Core/Fields.h"
#include "Engine/Core/Random.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Tasks/Waits.h"
#include "Units/UnitsExtensions/GameUnit.h"

using namespace Engine;

namespace {

constexpr float ARRIVAL_TOLERANCE = 0.000001f;
/// So close to its target, the direction to it would swing about.
constexpr float LAST_AIMING_PROGRESS = 0.9f;

} // namespace

REGISTER_TYPE(Bullet, Behaviour);

void Bullet::Describe(Fields<Bullet>& fields) {
    fields.Add("speed", &Bullet::speed, 0.1f, 100);
    fields.Add("height", &Bullet::height, 0, 100);
    fields.Add("rotation", &Bullet::rotation);
    fields.Add("rotationType", &Bullet::rotationType);
    fields.Add("rotationSpeed", &Bullet::rotationSpeed, 0, 3600);
}

Vec3 Bullet::CalculateQuadraticBezierPoint(float t, Vec3 p0, Vec3 p1, Vec3 p2) {
    const float rest = 1 - t;
    return rest * rest * p0 + 2 * rest * t * p1 + t * t * p2;
}

void Bullet::SetTarget(const GameUnit& target, Delegate<> callback) {
    _target = target.GetTransform();
    _startPoint = GetTransform().Position();
    _endPoint = _target->Position() + _endPositionOffset;
    // Set once: the end point follows the target later, but this point stays. It has half the
    // weight at mid-flight, so a height of 3 lifts the middle of the arc by 1.5.
    _controlPoint = (_startPoint + _endPoint) * 0.5f + UP * height;
    _elapsedTime = 0;
    if (rotationType == RotationType::Random) {
        // Replaces the configured rotation with an axis in the XY plane.
        rotation = Vec3(Random::InsideUnitCircle(), 0);
    }
    Detach(Fly(std::move(callback)));
}

Task<> Bullet::Fly(Delegate<> callback) {
    while (!Advance()) {
        co_await NextFrame();
    }
    Destroy(GetSceneObject());
    if (_target) {
        callback();
    }
}

bool Bullet::Advance() {
    // Once the target is gone the last end point stays, so the flight still finishes there, but
    // without the callback.
    if (_target) {
        _endPoint = _target->Position() + _endPositionOffset;
    }
    // Holds distance covered, not seconds: at speed 5, 0.4 seconds add 2 units, which is progress
    // 0.25 on a line of 8.
    _elapsedTime += speed * Time::DeltaTime();
    const float distance = glm::distance(_startPoint, _endPoint);
    // A zero distance counts as arrived, which also avoids dividing by it.
    const float progress = distance > 0 ? std::clamp(_elapsedTime / distance, 0.0f, 1.0f) : 1;
    GetTransform().SetPosition(CalculateQuadraticBezierPoint(progress, _startPoint, _controlPoint, _endPoint));
    Turn(progress);
    return 1 - progress < ARRIVAL_TOLERANCE;
}

void Bullet::Turn(float progress) {
    if (rotationType != RotationType::FollowTarget) {
        GetTransform().Rotate(Normalized(rotation) * rotationSpeed * Time::DeltaTime());
    } else if (progress < LAST_AIMING_PROGRESS) {
        GetTransform().LookAt(_endPoint + _endPositionOffset);
        GetTransform().Rotate(rotation);
    }
}
