#pragma once

#include "Engine/Core/StackTrace.h"

#include <fmt/core.h>

#include <stdexcept>
#include <string>

namespace Engine {

/// The base of the program's errors. Remembers where it was thrown, for the log.
///
///     throw KeyNotFoundException("No window template for {}", type.Name());
class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& message = "") : std::runtime_error(message) {}

    template <class First, class... Rest>
    Exception(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest)
        : Exception(fmt::format(format, std::forward<First>(first), std::forward<Rest>(rest)...)) {}

    const StackTrace& Origin() const { return _origin; }

private:
    StackTrace _origin;
};

struct ArgumentException : Exception {
    using Exception::Exception;
};

struct ArgumentNullException : ArgumentException {
    using ArgumentException::ArgumentException;
};

struct OutOfRangeException : ArgumentException {
    using ArgumentException::ArgumentException;
};

struct DuplicateKeyException : ArgumentException {
    using ArgumentException::ArgumentException;
};

struct KeyNotFoundException : Exception {
    using Exception::Exception;
};

struct InvalidCastException : Exception {
    using Exception::Exception;
};

struct InvalidOperationException : Exception {
    using Exception::Exception;
};

struct NotImplementedException : Exception {
    using Exception::Exception;
};

struct TimeoutException : Exception {
    using Exception::Exception;
};

struct IOException : Exception {
    using Exception::Exception;
};

/// An asset or a saved record that cannot be read. The message names the file and the field.
struct DataException : Exception {
    using Exception::Exception;
};

/// An empty `Ref`, or one whose object is gone, was followed.
struct MissingReferenceException : Exception {
    using Exception::Exception;
};

/// Ends a task as cancelled instead of failed, and is never reported as an error.
struct OperationCanceledException : Exception {
    using Exception::Exception;
};

/// What awaiting a cancelled task throws.
struct TaskCanceledException : OperationCanceledException {
    using OperationCanceledException::OperationCanceledException;
};

} // namespace Engine
