#pragma once

#include <cstdint>
#include <vector>

namespace Engine {

template <class T>
class Fields;

/// Names an `Object` without pointing at it. Ids are never reused, so a stale handle stays stale.
class ObjectHandle {
public:
    std::int32_t Id() const { return _id; }
    bool IsAlive() const { return _id != 0 && _idsBySlot[_slot] == _id; }
    /// True if it named an object that has since been destroyed; an empty handle is neither alive nor gone.
    bool IsGone() const { return _id != 0 && _idsBySlot[_slot] != _id; }

    bool operator==(const ObjectHandle&) const = default;

private:
    friend class Object;

    // Outlives every application, because handles may.
    static inline constinit std::vector<std::int32_t> _idsBySlot;

    std::int32_t _id = 0;
    std::uint32_t _slot = 0;
};

/// The base of everything that a `Ref` can refer to: scene objects, components and assets. Main thread only.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    std::int32_t GetInstanceID() const { return _handle._id; }
    ObjectHandle Handle() const { return _handle; }

    static std::size_t LiveCount();

private:
    friend class World;

    /// Makes every handle stale while the memory is still there.
    void Retire();

    ObjectHandle _handle;
};

} // namespace Engine
