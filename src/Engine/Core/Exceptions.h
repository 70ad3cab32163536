#pragma once

#include "Engine/Core/StackTrace.h"

#include <fmt/core.h>

#include <stdexcept>
#include <string>
#include <string_view>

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

/// A value that a check refuses once the document that holds it has been read, such as a size beyond the one that it
/// must stay within. `field` is the value's place in the object that was read, as in "bursts[2].count", so that the
/// reader names the document that wrote the value, wherever it was used.
class FieldException : public DataException {
public:
    template <class... Arguments>
    FieldException(std::string field, fmt::format_string<Arguments...> format, Arguments&&... arguments)
        : DataException(field + ": " + fmt::format(format, std::forward<Arguments>(arguments)...)),
          _field(std::move(field)) {}

    const std::string& Field() const { return _field; }
    std::string_view Problem() const { return std::string_view(what()).substr(_field.size() + 2); }

private:
    std::string _field;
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
