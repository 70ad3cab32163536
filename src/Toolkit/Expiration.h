/*
 * Tells whether something is out of date, by a fixed answer or by a timer that is asked anew at
 * each call.
 */
#pragma once

#include "Services/Publisher/Timer.h"
#include "Toolkit/InstanceTemplate.h"

namespace Ostrel::Common::Expiration {

/// Whether something is out of date.
class IExpiration {
public:
    virtual ~IExpiration() = default;
    virtual bool IsExpired() const = 0;
};

class Expired final : public IExpiration, public Templates::InstanceTemplate<Expired> {
public:
    bool IsExpired() const override { return true; }
};

class Never final : public IExpiration, public Templates::InstanceTemplate<Never> {
public:
    bool IsExpired() const override { return false; }
};

/// Expires after a span of wall-clock time.
class Lifetime final : public IExpiration {
public:
    // The span is given once, and no method restarts the timer, so renewing takes a new object.
    explicit Lifetime(TimeSpan lifetime) : _timer(lifetime) {}

    bool IsExpired() const override { return _timer.IsElapsed(); }

private:
    Timer _timer;
};

} // namespace Ostrel::Common::Expiration
