/*
 * Provides a small class family for the lifetime tests, with a base, two final classes and an
 * interface that only one of them has, and a listener that writes what it hears into the Journal.
 */
#pragma once

#include "Units/LifetimeManagement/LifetimeBehaviour.h"
#include "Units/UnitWorld.h"

namespace Testing {

struct IFurry : virtual ILifetime {};
struct Animal : LifetimeBehaviour {};
struct Cat final : Animal, IFurry {};
struct Fish final : Animal {};

/// Writes "<its name> <step> <the object's class>" into the journal.
template <class T, template <class> class Role>
struct Journalling : Role<T> {
    explicit Journalling(std::string name = "") : name(std::move(name)) {}

    void OnConstructed(T& object) override { Note("constructed", object); }
    void OnInitialized(T& object) override { Note("initialized", object); }
    void OnDisposed(T& object) override { Note("disposed", object); }

    // Names the object's actual class, so a listener for Animal writes Cat when told of a cat.
    void Note(const char* step, T& object) const {
        Journal::Write(fmt::format("{} {} {}", name, step, TypeOf(object).Name()));
    }

    std::string name;
};

} // namespace Testing
