#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"

namespace Engine {

/// One particle as it is at a moment, in its system's space.
struct Speck {
    Vec3 position;
    float radius;
    float degrees;
    Color color;
};

/// Particles that are thrown together. A pair of numbers is a range, from which each particle draws its own value.
struct Burst {
    /// What a particle drew. Its whole flight follows from this, so it is the same at any frame rate.
    struct Particle {
        Vec3 origin, velocity;
        float delay, lifetime, size, degrees, spin;
        Color color;
    };

    /// The most that a burst may ask for, far above what any effect needs: each particle is drawn as so many slices.
    static constexpr int MOST_PARTICLES = 5000;
    static constexpr int MOST_CORNERS = 64;

    static void Describe(Fields<Burst>& fields);
    void Check();

    /// The particles share out the circle and the colours by their index.
    Particle Throw(int index) const;
    /// `age` lies within the particle's lifetime.
    Speck At(const Particle& particle, float age) const;

    int count = 1;
    Vec2 delay{0};
    Vec2 lifetime{1};

    /// They start on a circle around y, and fly outwards and so many degrees upwards.
    Vec3 centre{0};
    float radius = 0;
    Vec2 elevation{0};
    Vec2 speed{0};
    /// How quickly the speed dies away, per second.
    float drag = 0;
    Vec3 gravity{0};

    /// The corners of a star or a polygon. Every second one lies at the share `waist` of the radius.
    int corners = 10;
    float waist = 1;
    /// The share of the radius that is left empty, which makes a ring.
    float hole = 0;
    /// Whether they lie on the ground instead of facing the camera.
    bool flat = false;

    Vec2 size{1};
    /// The factors on the size and the alpha, evenly spread over a particle's life.
    std::vector<float> growth{1};
    std::vector<float> opacity{1};
    /// In degrees per second.
    Vec2 spin{0};
    std::vector<Color> colors{Color()};
};

} // namespace Engine
