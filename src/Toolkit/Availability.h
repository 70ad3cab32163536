/*
 * Answers whether something can be used through two questions, so that a caller can tell a plain
 * no from not knowing. Three of the answers are fixed, and the fourth asks a timer at each call,
 * so it changes without anyone setting it.
 */
#pragma once

#include "Services/Publisher/Timer.h"
#include "Toolkit/InstanceTemplate.h"

namespace Ostrel::Common::Availability {

/// Whether something can be used, if that is known.
class IAvailability {
public:
    virtual ~IAvailability() = default;
    virtual bool IsUndefined() const = 0;
    virtual bool IsAvailable() const = 0;
};

class Available final : public IAvailability, public Templates::InstanceTemplate<Available> {
public:
    bool IsUndefined() const override { return false; }
    bool IsAvailable() const override { return true; }
};

class Unavailable final : public IAvailability, public Templates::InstanceTemplate<Unavailable> {
public:
    bool IsUndefined() const override { return false; }
    bool IsAvailable() const override { return false; }
};

class Undefined final : public IAvailability, public Templates::InstanceTemplate<Undefined> {
public:
    bool IsUndefined() const override { return true; }
    // Not knowing counts as not available here, so only IsUndefined tells this from Unavailable.
    bool IsAvailable() const override { return false; }
};

/// Available for a span of wall-clock time, and undefined after it.
class Temporary final : public IAvailability {
public:
    explicit Temporary(TimeSpan lifetime) : _expiration(lifetime) {}

    bool IsUndefined() const override { return _expiration.IsElapsed(); }
    // Asks the timer apart from IsUndefined, so the time may run out between the two calls.
    bool IsAvailable() const override { return _expiration.IsWorking(); }

private:
    Timer _expiration;
};

} // namespace Ostrel::Common::Availability
