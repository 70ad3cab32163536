#pragma once

#include "Engine/Core/Object.h"
#include "Engine/Tasks/Task.h"

#include <algorithm>
#include <functional>
#include <memory>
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

/// An ordered list of callbacks. A raise calls those that were listed when it began, whatever they do to the list
/// or to its owner meanwhile.
template <class... Args>
class Signal {
public:
    void Add(Delegate<Args...> callback) {
        auto list = _list ? std::make_shared<List>(*_list) : std::make_shared<List>();
        list->push_back(std::move(callback));
        _list = std::move(list);
    }

    /// Takes out the last equal callback, if there is one.
    void Remove(const Delegate<Args...>& callback) {
        for (std::size_t i = Count(); i-- > 0;) {
            if ((*_list)[i] == callback) {
                auto list = std::make_shared<List>(*_list);
                list->erase(list->begin() + i);
                _list = list->empty() ? nullptr : std::move(list);
                return;
            }
        }
    }

    void Clear() { _list = nullptr; }
    std::size_t Count() const { return _list ? _list->size() : 0; }

    void Invoke(Args... args) const {
        if (const auto list = _list) {
            for (const auto& callback : *list) {
                callback(args...);
            }
        }
    }

private:
    using List = std::vector<Delegate<Args...>>;

    std::shared_ptr<const List> _list;
};

} // namespace Engine
