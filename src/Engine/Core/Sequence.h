#pragma once

#include <coroutine>
#include <functional>
#include <iterator>
#include <optional>
#include <utility>

namespace Engine {

/// A coroutine that hands out values with `co_yield`, one for each step of the loop that reads it. Read once.
template <class T>
class Generator {
public:
    struct promise_type {
        Generator get_return_object() { return Generator(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always yield_value(T value) {
            current.emplace(std::move(value));
            return {};
        }
        void return_void() {}
        void unhandled_exception() { throw; }

        std::optional<T> current;
    };

    Generator(Generator&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
    Generator& operator=(Generator&& other) noexcept {
        std::swap(_frame, other._frame);
        return *this;
    }
    ~Generator() {
        if (_frame) {
            _frame.destroy();
        }
    }

    /// Runs to the next value; false at the end.
    bool MoveNext() {
        if (!_frame.done()) {
            _frame.resume();
        }
        return !_frame.done();
    }
    T& Current() const { return *_frame.promise().current; }

private:
    using Frame = std::coroutine_handle<promise_type>;

    explicit Generator(Frame frame) : _frame(frame) {}

    Frame _frame;
};

/// A lazy range: every loop over it starts its generator anew.
///
///     return Sequence<int>([limit] { return CountTo(limit); });
template <class T>
class Sequence {
public:
    class Iterator {
    public:
        using value_type = T;
        using difference_type = std::ptrdiff_t;

        explicit Iterator(Generator<T> generator) : _generator(std::move(generator)) { ++*this; }

        T& operator*() const { return _generator.Current(); }
        Iterator& operator++() {
            _ended = !_generator.MoveNext();
            return *this;
        }
        void operator++(int) { ++*this; }
        bool operator==(std::default_sentinel_t) const { return _ended; }

    private:
        Generator<T> _generator;
        bool _ended = false;
    };

    explicit Sequence(std::function<Generator<T>()> start) : _start(std::move(start)) {}

    Iterator begin() const { return Iterator(_start()); }
    std::default_sentinel_t end() const { return {}; }

private:
    std::function<Generator<T>()> _start;
};

} // namespace Engine
