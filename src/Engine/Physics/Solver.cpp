/*
 * Mirrors each `Solid` in a Bullet body, a `Proxy`, which refers to the solid but does not own it.
 * In a step the proxies load their solids, the world simulates one or more substeps, and the
 * proxies write the results back. Within a substep Bullet finds the contacts and then calls
 * `solveConstraints`, where walkers note what they touch and turn their velocity before the
 * contacts are solved.
 */
#include "Engine/Physics/Solver.h"

#include "Engine/Physics/BulletTypes.h"
#include "Engine/Physics/Detour.h"

#include <btBulletDynamicsCommon.h>
#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <vector>

namespace Engine {
namespace {

/// A step is divided until nothing moves farther than this at once, so that nothing jumps through anything.
constexpr float MAX_STRIDE = 0.1f;
constexpr float MAX_SUBSTEPS = 64;

constexpr int SPATIAL_GROUP = 1;
constexpr int FLAT_GROUP = 2;

/// 1 for each free axis and 0 for each frozen one, given the flag of the x axis.
btVector3 FreeAxes(Constraints constraints, Constraints xFlag) {
    const auto isFree = [&](int axis) { return float(!HasAll(constraints, Constraints(int(xFlag) << axis))); };
    return {isFree(0), isFree(1), isFree(2)};
}

Vec2 OnGround(const btVector3& vector) {
    return {vector.x(), vector.z()};
}

/// Bullet's counterpart of a solid.
class Proxy final : public btRigidBody {
public:
    // Every body has mass 1, even an immovable one; what holds that one still is `Load` setting
    // its factors to 0.
    explicit Proxy(Solid& solid) : btRigidBody(1, nullptr, nullptr), _solid(solid) {
        setFriction(0);
        setActivationState(DISABLE_DEACTIVATION);
        Reshape();
        setCenterOfMassTransform(Bullet::PoseOf(solid.volume));
    }

    const Solid& GetSolid() const { return _solid; }
    float Speed() const { return _wantedVelocity.length(); }

    bool HasOutdatedShape() const {
        // Scales drift by a rounding error as their object turns.
        return _solid.volume.shape != _shaped.shape || glm::distance(_solid.volume.halfSize, _shaped.halfSize) > 1e-4f;
    }

    void Reshape() {
        _shaped = _solid.volume;
        _shape = Bullet::ShapeOf(_shaped);
        setCollisionShape(_shape.get());
        btVector3 inertia;
        _shape->calculateLocalInertia(1, inertia);
        setMassProps(1, inertia);
    }

    void Load(float seconds) {
        setCenterOfMassTransform(Bullet::PoseOf(_solid.volume));
        setLinearFactor(FreeAxes(_solid.constraints, Constraints::FreezePositionX));
        setAngularFactor(FreeAxes(_solid.constraints, Constraints::FreezeRotationX));
        // A walk is a distance, so it is spread over the step: 0.5 in 0.1 seconds becomes a speed
        // of 5. Frozen axes are multiplied by 0.
        _wantedVelocity = Bullet::From(_solid.walk ? *_solid.walk / seconds : _solid.velocity) * getLinearFactor();
        setLinearVelocity(_wantedVelocity);
        setAngularVelocity(getAngularVelocity() * getAngularFactor());
    }

    void Store() {
        _solid.volume.centre = Bullet::ToVec3(getCenterOfMassPosition());
        _solid.volume.rotation = Bullet::ToQuat(getOrientation());
        // A walk leaves the solid's own velocity as it was. A step without one ends any detour
        // under way.
        if (!_solid.walk) {
            _solid.velocity = Bullet::ToVec3(getLinearVelocity());
            _detour = {};
        }
        _solid.walk.reset();
    }

    void Touch(const Proxy& other, const btVector3& towardsOther) {
        // Shuts out floors and ceilings: the contact must lie within about 44 degrees of level.
        // This also keeps the ground part long enough to normalize.
        const bool isBeside = std::abs(towardsOther.y()) < 0.7f;
        if (!isBeside || !IsWalking()) {
            return;
        }
        const Vec2 direction = glm::normalize(OnGround(towardsOther));
        // What cannot move at all is walked round; something movable matters only if it is heading
        // this way. Its `_heading` is still that of the last substep here, and zero if it was not
        // walking.
        if (other.getLinearFactor().isZero()) {
            _obstacles.push_back(direction);
        } else if (glm::dot(other._heading, direction) < 0) {
            _oncoming.push_back(direction);
        }
    }

    void Steer(float seconds) {
        _heading = Vec2(0);
        if (IsWalking()) {
            // Starts from the wanted velocity in each substep, so that turns do not pile up in it.
            // The heading is kept without the sidestep, and others judge by it in their next
            // `Touch`.
            _heading = _detour.Steer(OnGround(_wantedVelocity) * seconds, _obstacles);
            const Vec2 velocity = Sidestep(_heading, _oncoming) / seconds;
            setLinearVelocity({velocity.x, _wantedVelocity.y(), velocity.y});
        }
        _obstacles.clear();
        _oncoming.clear();
    }

private:
    // Needs both ground axes free, so a solid whose z is frozen, as in the x-y plane, never
    // steers.
    bool IsWalking() const { return _solid.walk && OnGround(getLinearFactor()) == Vec2(1); }

    Solid& _solid;
    Volume _shaped;
    std::unique_ptr<btConvexShape> _shape;
    btVector3 _wantedVelocity{0, 0, 0};
    std::vector<Vec2> _obstacles;
    std::vector<Vec2> _oncoming;
    Vec2 _heading{0};
    Detour _detour;
};

btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo pools;
    pools.m_defaultMaxPersistentManifoldPoolSize = 256;
    pools.m_defaultMaxCollisionAlgorithmPoolSize = 256;
    return pools;
}

/// What a Bullet world is assembled from; a base class, so that it is built before the world and outlives it.
struct WorldParts {
    btDefaultCollisionConfiguration configuration{SmallPools()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver contactSolver;
    std::vector<std::unique_ptr<Proxy>> proxies;
};

} // namespace

// Bullet's world with steering added to its constraint stage. Its aligned allocation functions are
// made public again, since private inheritance would hide them from `std::make_unique`.
class Solver::World final : private WorldParts, private btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::operator new;
    using btDiscreteDynamicsWorld::operator delete;

    World() : btDiscreteDynamicsWorld(&dispatcher, &broadphase, &contactSolver, &configuration) {
        setGravity({0, 0, 0});
        // Overlapping solids are pushed apart without gaining speed from it.
        getSolverInfo().m_splitImpulsePenetrationThreshold = 0;
    }

    void Add(Solid& solid) { Enter(*proxies.emplace_back(std::make_unique<Proxy>(solid))); }

    void Remove(const Solid& solid) {
        const auto proxy = std::ranges::find(proxies, &solid, [](const auto& each) { return &each->GetSolid(); });
        if (proxy != proxies.end()) {
            removeRigidBody(proxy->get());
            proxies.erase(proxy);
        }
    }

    void Step(float seconds) {
        float topSpeed = 0;
        for (const auto& proxy : proxies) {
            if (proxy->HasOutdatedShape()) {
                removeRigidBody(proxy.get());
                proxy->Reshape();
                Enter(*proxy);
            }
            proxy->Load(seconds);
            topSpeed = std::max(topSpeed, proxy->Speed());
        }

        // At 2.5 units a second for 0.1 seconds the way is 0.25, which makes 3 substeps; at rest
        // there is still 1. Beyond 64 strides, or 6.4 units, the strides grow longer instead.
        const float substeps = std::clamp(std::ceil(topSpeed * seconds / MAX_STRIDE), 1.0f, MAX_SUBSTEPS);
        for (int substep = 0; substep < int(substeps); ++substep) {
            // With 0 as the limit, Bullet advances by just this time instead of dividing it into
            // fixed steps of its own.
            stepSimulation(seconds / substeps, 0);
        }

        // Only after the last substep, because `Store` clears the walk that each substep steers
        // by.
        for (const auto& proxy : proxies) {
            proxy->Store();
        }
    }

private:
    void Enter(Proxy& proxy) {
        const int group = proxy.GetSolid().flat ? FLAT_GROUP : SPATIAL_GROUP;
        addRigidBody(&proxy, group, group);
    }

    /// Walkers choose their way here, where the contacts are known and not yet acted on.
    void solveConstraints(btContactSolverInfo& info) override {
        for (int index = 0; index < dispatcher.getNumManifolds(); ++index) {
            const btPersistentManifold& contact = *dispatcher.getManifoldByIndexInternal(index);
            if (contact.getNumContacts() > 0) {
                Proxy& first = ProxyOf(contact.getBody0());
                Proxy& second = ProxyOf(contact.getBody1());
                // Bullet's normal points from the second body to the first. One point stands for
                // the whole contact.
                const btVector3& towardsFirst = contact.getContactPoint(0).m_normalWorldOnB;
                first.Touch(second, -towardsFirst);
                second.Touch(first, towardsFirst);
            }
        }
        // A loop of its own, because `Touch` reads the headings of others, which `Steer`
        // overwrites.
        for (const auto& proxy : proxies) {
            proxy->Steer(info.m_timeStep);
        }
        btDiscreteDynamicsWorld::solveConstraints(info);
    }

    Proxy& ProxyOf(const btCollisionObject* object) {
        // The manifold gives only const access, so the object is looked up in the world's own
        // array. The cast holds because `Enter` puts in nothing but proxies.
        return static_cast<Proxy&>(*getCollisionObjectArray()[object->getWorldArrayIndex()]);
    }
};

Solver::Solver() : _world(std::make_unique<World>()) {}

Solver::~Solver() = default;

void Solver::Add(Solid& solid) {
    _world->Add(solid);
}

void Solver::Remove(const Solid& solid) {
    _world->Remove(solid);
}

void Solver::Step(float seconds) {
    // Walks are divided by the time, so 0 must not get through.
    if (seconds > 0) {
        _world->Step(seconds);
    }
}

} // namespace Engine
