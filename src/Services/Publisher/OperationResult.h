#pragma once

#include "Engine/Core/Type.h"
#include "Engine/Tasks/Cancellation.h"
#include "Engine/Tasks/Task.h"

#include <fmt/core.h>

#include <tuple>

namespace Ostrel::Common::Async::Operations {

template <class T = void>
class IOperationResult;
template <class T = void>
class OperationResult;

/// The outcome of a request, reported as a value instead of an exception.
template <>
class IOperationResult<void> {
public:
    virtual ~IOperationResult() = default;

    virtual bool IsSuccess() const = 0;
    bool IsFailure() const { return !IsSuccess(); }
    virtual const std::optional<std::string>& Message() const = 0;

    /// Success, failure and message, for a structured binding.
    auto Deconstruct() const { return std::tuple(IsSuccess(), IsFailure(), Message()); }
};

/// An outcome that carries what was asked for.
template <class T>
class IOperationResult : public virtual IOperationResult<> {
public:
    virtual const T& Result() const = 0;

    auto Deconstruct() const { return std::tuple_cat(IOperationResult<>::Deconstruct(), std::tuple(Result())); }
};

/// An immutable result. Two are equal when they are of the same class and all their fields are equal.
template <>
class OperationResult<void> : public virtual IOperationResult<> {
public:
    static const OperationResult Success;
    static OperationResult Failure(std::optional<std::string> message) { return {false, std::move(message)}; }

    OperationResult(bool success, std::optional<std::string> message)
        : _isSuccess(success), _message(std::move(message)) {}

    bool IsSuccess() const final { return _isSuccess; }
    const std::optional<std::string>& Message() const final { return _message; }

    bool operator==(const OperationResult& other) const { return typeid(*this) == typeid(other) && HasFieldsOf(other); }
    virtual std::uint32_t Hash() const;
    virtual std::string ToString() const;
    virtual bool PrintMembers(std::string& builder) const;
    virtual std::unique_ptr<OperationResult> Clone() const { return std::make_unique<OperationResult>(*this); }

protected:
    static std::uint32_t Combine(std::uint32_t hash, std::size_t next);
    /// `other` is of this one's class.
    virtual bool HasFieldsOf(const OperationResult& other) const;

private:
    bool _isSuccess;
    std::optional<std::string> _message;
};

template <class T>
class OperationResult final : public OperationResult<>, public IOperationResult<T> {
public:
    explicit OperationResult(T result, bool success = true, std::optional<std::string> message = "")
        : OperationResult<>(success, std::move(message)), _result(std::move(result)) {}

    const T& Result() const override { return _result; }

    // A value that has no hash, text or equality of its own adds nothing, shows its class, and equals only itself.
    std::uint32_t Hash() const override {
        if constexpr (requires { std::hash<T>()(_result); }) {
            return Combine(OperationResult<>::Hash(), std::hash<T>()(_result));
        } else {
            return Combine(OperationResult<>::Hash(), 0);
        }
    }

    std::string ToString() const override {
        std::string text = "OperationResult { ";
        PrintMembers(text);
        return text + " }";
    }

    bool PrintMembers(std::string& builder) const override {
        if (OperationResult<>::PrintMembers(builder)) {
            builder += ", ";
        }
        builder += "Result = " + TextOf(_result);
        return true;
    }

    std::unique_ptr<OperationResult<>> Clone() const override { return std::make_unique<OperationResult>(*this); }

private:
    bool HasFieldsOf(const OperationResult<>& other) const override {
        if constexpr (std::equality_comparable<T>) {
            return OperationResult<>::HasFieldsOf(other) &&
                   _result == static_cast<const OperationResult&>(other)._result;
        } else {
            return this == &other;
        }
    }

    template <class Value>
    static std::string TextOf(const Value& value) {
        if constexpr (requires { value.has_value(); }) {
            return value ? TextOf(*value) : "";
        } else if constexpr (std::is_same_v<Value, bool>) {
            return value ? "True" : "False";
        } else if constexpr (fmt::is_formattable<Value>::value) {
            return fmt::format("{}", value);
        } else {
            return Engine::TypeOf<Value>().FullName();
        }
    }

    T _result;
};

/// Something that is set up in the background and reports how that went.
template <class T = void>
class IAsyncOperation {
public:
    virtual ~IAsyncOperation() = default;
    virtual Engine::Task<OperationResult<T>> InitializeAsync(Engine::CancellationToken token) = 0;
};

} // namespace Ostrel::Common::Async::Operations

template <class T>
struct std::hash<Ostrel::Common::Async::Operations::OperationResult<T>> {
    std::size_t operator()(const Ostrel::Common::Async::Operations::OperationResult<T>& result) const {
        return result.Hash();
    }
};
