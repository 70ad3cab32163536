#pragma once

#include <functional>
#include <ranges>
#include <vector>

/// Operations for working on a value in the middle of an expression. An action that may be empty, such as a
/// `std::function`, is skipped when it is.
namespace Trelvik::Utility::FunctionalExtension::FunctionalExtensions {

template <class Action>
bool IsSet([[maybe_unused]] const Action& action) {
    if constexpr (requires { action.operator bool(); } || std::is_pointer_v<Action>) {
        return static_cast<bool>(action);
    } else {
        return true;
    }
}

/// Runs the action on the value, ignoring its result, and returns the value.
template <class T, class Action>
T With(T&& self, Action action, bool when = true) {
    if (when && IsSet(action)) {
        std::invoke(action, self);
    }
    return std::forward<T>(self);
}

/// The condition is always asked, also when there is no action.
template <class T, class Action, std::predicate Condition>
T With(T&& self, Action action, Condition when) {
    return With(std::forward<T>(self), std::move(action), static_cast<bool>(when()));
}

/// Walks the whole range, also when there is no action. The action may take the index as well as the element.
template <std::ranges::input_range Range, class Action>
Range Foreach(Range&& sequence, Action action) {
    [[maybe_unused]] int index = 0;
    for (auto&& element : sequence) {
        if (!IsSet(action)) {
            continue;
        }
        if constexpr (std::is_invocable_v<Action&, decltype(element), int>) {
            std::invoke(action, element, index++);
        } else {
            std::invoke(action, element);
        }
    }
    return std::forward<Range>(sequence);
}

/// The selector's result for each element and its index.
template <std::ranges::sized_range Range, class Selector>
auto Select(const Range& array, Selector selector) {
    std::vector<std::decay_t<std::invoke_result_t<Selector&, std::ranges::range_reference_t<const Range>, int>>>
        results;
    results.reserve(std::ranges::size(array));
    for (const auto& element : array) {
        results.push_back(selector(element, static_cast<int>(results.size())));
    }
    return results;
}

template <class T, class Selector>
decltype(auto) Return(T&& obj, Selector selector) {
    return std::invoke(selector, std::forward<T>(obj));
}

} // namespace Trelvik::Utility::FunctionalExtension::FunctionalExtensions
