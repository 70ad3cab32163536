#pragma once

#include "Engine/Core/CopyOnWriteList.h"
#include "Engine/Core/IDisposable.h"
#include "Engine/Core/Object.h"
#include "Engine/Tasks/Task.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Engine {
namespace Detail {

[[noreturn]] void ThrowEmptyDelegate();

} // namespace Detail

/// A callback with an identity, so that it can be removed again: it equals its copies, and any delegate made from
/// the same object and member function.
///
/// Made as `{this, &Class::Method}` or `{this, lambda}` for an engine object, it does nothing once the object is gone.
/// A task that the callback returns runs on detached.
template <class... Args>
class Delegate {
public:
    Delegate() = default;
    Delegate(std::nullptr_t) {}

    template <class Function>
        requires(!std::is_same_v<Function, Delegate> && std::is_invocable_v<Function&, Args...>)
    Delegate(Function function) : Delegate(static_cast<const void*>(nullptr), std::move(function)) {}

    template <class Owner, class Function>
    Delegate(Owner* owner, Function function)
        : _target(std::make_shared<Bound<Owner, Function>>(owner, std::move(function))) {
        if constexpr (std::is_convertible_v<Owner*, const Object*>) {
            _target->lifetime = static_cast<const Object*>(owner)->Handle();
        }
    }

    explicit operator bool() const { return _target != nullptr; }

    void operator()(Args... args) const {
        // The call may destroy whatever holds this delegate.
        const std::shared_ptr<Target> target = _target;
        if (!target) {
            Detail::ThrowEmptyDelegate();
        }
        if (!target->lifetime.IsGone()) {
            target->Call(std::forward<Args>(args)...);
        }
    }

    bool operator==(const Delegate& other) const {
        return _target == other._target || (_target && other._target && _target->IsSameMethod(*other._target));
    }

private:
    struct Target {
        virtual ~Target() = default;
        virtual void Call(Args... args) = 0;
        virtual bool IsSameMethod(const Target& other) const = 0;

        ObjectHandle lifetime;
    };

    template <class Owner, class Function>
    struct Bound final : Target {
        Bound(Owner* owner, Function function) : owner(owner), function(std::move(function)) {}

        void Call(Args... args) override {
            if constexpr (std::is_member_function_pointer_v<Function>) {
                Detail::CallDetached(function, owner, std::forward<Args>(args)...);
            } else {
                Detail::CallDetached(function, std::forward<Args>(args)...);
            }
        }

        bool IsSameMethod([[maybe_unused]] const Target& other) const override {
            if constexpr (std::is_member_function_pointer_v<Function> || std::is_pointer_v<Function>) {
                const auto* same = dynamic_cast<const Bound*>(&other);
                return same && same->owner == owner && same->function == function && same->lifetime == this->lifetime;
            } else {
                return false;
            }
        }

        Owner* owner;
        Function function;
    };

    std::shared_ptr<Target> _target;
};

namespace Detail {

/// What a connection reaches of its signal, whatever the signal's arguments.
class SignalListeners {
public:
    virtual ~SignalListeners() = default;
    virtual void RemoveListener(std::uint64_t id) = 0;
};

} // namespace Detail

/// Keeps a listener of a `Signal` listed: disposing or destroying it takes the listener out. It may outlive its
/// signal, and then does nothing.
class [[nodiscard]] Connection final : public IDisposable {
public:
    Connection() = default;
    Connection(std::weak_ptr<Detail::SignalListeners> listeners, std::uint64_t id)
        : _listeners(std::move(listeners)), _id(id) {}
    Connection(Connection&& other) noexcept
        : _listeners(std::exchange(other._listeners, {})), _id(std::exchange(other._id, 0)) {}
    Connection& operator=(Connection&& other) noexcept {
        if (this != &other) {
            Dispose();
            _listeners = std::exchange(other._listeners, {});
            _id = std::exchange(other._id, 0);
        }
        return *this;
    }
    ~Connection() override { Dispose(); }

    /// Takes the listener out once; does nothing after that.
    void Dispose() override {
        if (const auto listeners = std::exchange(_listeners, {}).lock()) {
            listeners->RemoveListener(_id);
        }
    }

    /// Lets go of the listener, which then stays listed for the signal's life or until the signal's `Remove` takes it
    /// out by equality: for a `{this, &Class::Method}` listener, which does nothing once its object is gone, or for a
    /// listener that belongs to the signal's own owner.
    void Release() { _listeners.reset(); }

private:
    std::weak_ptr<Detail::SignalListeners> _listeners;
    std::uint64_t _id = 0;
};

/// An ordered list of callbacks. A raise calls those that were listed when it began and are still listed when their
/// turn comes, whatever they do to the list or to its owner meanwhile: one that is taken out, by its connection, by
/// `Remove` or by `Clear`, is not called later in a raise that is under way. A callback added during a raise is first
/// called by the next one.
template <class... Args>
class Signal {
public:
    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;
    /// The connections follow the listeners to the new signal.
    Signal(Signal&&) noexcept = default;
    Signal& operator=(Signal&&) noexcept = default;

    /// The connection removes the callback when it goes; `Release` it to remove the callback by equality instead.
    Connection Add(Delegate<Args...> callback) {
        Listeners& listeners = Own();
        const std::uint64_t id = ++listeners.lastId;
        listeners.list.Add(std::make_shared<Entry>(id, std::move(callback)));
        return {_listeners, id};
    }

    /// Takes out the last equal callback, if there is one.
    void Remove(const Delegate<Args...>& callback) {
        if (_listeners) {
            _listeners->TakeOut([&callback](const Entry& entry) { return entry.callback == callback; });
        }
    }

    void Clear() {
        if (_listeners) {
            _listeners->Clear();
        }
    }
    std::size_t Count() const { return _listeners ? _listeners->list.Count() : 0; }

    void Invoke(Args... args) const {
        // Held, so that the connections still reach the entries if a listener destroys this signal.
        const std::shared_ptr<Listeners> listeners = _listeners;
        if (!listeners) {
            return;
        }
        if (const auto entries = listeners->list.Snapshot()) {
            for (const std::shared_ptr<Entry>& entry : *entries) {
                if (!entry->isTakenOut) {
                    entry->callback(args...);
                }
            }
        }
    }

private:
    struct Entry {
        Entry(std::uint64_t id, Delegate<Args...> callback) : id(id), callback(std::move(callback)) {}

        std::uint64_t id;
        Delegate<Args...> callback;
        /// Seen by the raises under way, whose snapshots still hold the entry.
        bool isTakenOut = false;
    };

    struct Listeners final : Detail::SignalListeners {
        void RemoveListener(std::uint64_t id) override {
            TakeOut([id](const Entry& entry) { return entry.id == id; });
        }

        template <class Matches>
        void TakeOut(Matches matches) {
            const auto removed = list.RemoveLast([&](const std::shared_ptr<Entry>& entry) { return matches(*entry); });
            if (removed) {
                (*removed)->isTakenOut = true;
            }
        }

        void Clear() {
            if (const auto entries = list.Snapshot()) {
                for (const std::shared_ptr<Entry>& entry : *entries) {
                    entry->isTakenOut = true;
                }
            }
            list.Clear();
        }

        CopyOnWriteList<std::shared_ptr<Entry>> list;
        std::uint64_t lastId = 0;
    };

    Listeners& Own() {
        if (!_listeners) {
            _listeners = std::make_shared<Listeners>();
        }
        return *_listeners;
    }

    std::shared_ptr<Listeners> _listeners;
};

} // namespace Engine
