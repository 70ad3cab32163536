/*
 * Works out the flight of thrown particles in closed form instead of step by step. `Throw` makes
 * the random draws once, and `At` derives place, size, angle and colour from them and the age
 * alone, so it keeps no state between calls. `Check` runs after reading and rejects the empty
 * lists that the other two could not index.
 */
#include "Engine/Particles/Burst.h"

#include "Engine/Core/Fields.h"
#include "Engine/Core/Random.h"

#include <cmath>

namespace Engine {
namespace {

float Draw(Vec2 range) {
    return Random::Range(range.x, range.y);
}

// Interpolates between the two neighbouring values. With three values a share of 0.75 falls at
// position 1.5, halfway between the second and third; at share 1 the `min` keeps the upper index
// inside the list.
float Along(const std::vector<float>& values, float share) {
    const float position = share * float(values.size() - 1);
    const auto index = std::size_t(position);
    return std::lerp(values[index], values[std::min(index + 1, values.size() - 1)], position - float(index));
}

} // namespace

void Burst::Describe(Fields<Burst>& fields) {
    fields.Add("count", &Burst::count, 0, MOST_PARTICLES);
    fields.Add("delay", &Burst::delay);
    fields.Add("lifetime", &Burst::lifetime);
    fields.Add("centre", &Burst::centre);
    fields.Add("radius", &Burst::radius);
    fields.Add("elevation", &Burst::elevation);
    fields.Add("speed", &Burst::speed);
    fields.Add("drag", &Burst::drag);
    fields.Add("gravity", &Burst::gravity);
    fields.Add("corners", &Burst::corners, 3, MOST_CORNERS);
    fields.Add("waist", &Burst::waist);
    fields.Add("hole", &Burst::hole);
    fields.Add("flat", &Burst::flat);
    fields.Add("size", &Burst::size);
    fields.Add("growth", &Burst::growth);
    fields.Add("opacity", &Burst::opacity);
    fields.Add("spin", &Burst::spin);
    fields.Add("colors", &Burst::colors);
    fields.AfterRead(&Burst::Check);
}

void Burst::Check() {
    if (growth.empty() || opacity.empty() || colors.empty()) {
        throw DataException("a burst needs a growth, an opacity and a colour");
    }
}

Burst::Particle Burst::Throw(int index) const {
    // Each particle keeps to its own sector: with a count of 4, index 1 heads between 90 and 162
    // degrees, so neighbours never overlap.
    const float heading = 360 * (float(index) + Draw({0, 0.8f})) / float(count);
    return {.origin = centre + EulerRotation({0, heading, 0}) * FORWARD * radius,
            .velocity = EulerRotation({-Draw(elevation), heading, 0}) * FORWARD * Draw(speed),
            .delay = Draw(delay),
            .lifetime = Draw(lifetime),
            .size = Draw(size),
            .degrees = Draw({0, 360}),
            .spin = Draw(spin),
            .color = colors[index % colors.size()]};
}

Speck Burst::At(const Particle& particle, float age) const {
    const float share = age / particle.lifetime;
    // The integral of the decaying speed: with a drag of 2, one second carries a particle as far
    // as 0.43 seconds at full speed. Without drag the formula would divide by zero.
    const float coasted = drag > 0 ? (1 - std::exp(-drag * age)) / drag : age;
    Color color = particle.color;
    color.a *= Along(opacity, share);
    return {.position = particle.origin + particle.velocity * coasted + gravity * (age * age / 2),
            .radius = particle.size * Along(growth, share),
            .degrees = particle.degrees + particle.spin * age,
            .color = color};
}

} // namespace Engine
