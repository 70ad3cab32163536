#include "Services/Publisher/OperationResult.h"

namespace Ostrel::Common::Async::Operations {
namespace {

const char* TextOf(bool flag) {
    return flag ? "True" : "False";
}

} // namespace

const OperationResult<> OperationResult<>::Success(true, "");

std::uint32_t OperationResult<>::Combine(std::uint32_t hash, std::size_t next) {
    return hash * static_cast<std::uint32_t>(-1521134295) + static_cast<std::uint32_t>(next);
}

std::uint32_t OperationResult<>::Hash() const {
    const auto ofClass = static_cast<std::uint32_t>(typeid(*this).hash_code());
    return Combine(Combine(ofClass, _isSuccess ? 1 : 0), _message ? std::hash<std::string>()(*_message) : 0);
}

std::string OperationResult<>::ToString() const {
    return fmt::format("{0}: {1}, {2}: {3}", "IsSuccess", TextOf(_isSuccess), "Message", _message.value_or(""));
}

bool OperationResult<>::PrintMembers(std::string& builder) const {
    builder += fmt::format("IsSuccess = {}, Message = {}", TextOf(_isSuccess), _message.value_or(""));
    return true;
}

bool OperationResult<>::HasFieldsOf(const OperationResult& other) const {
    return _isSuccess == other._isSuccess && _message == other._message;
}

} // namespace Ostrel::Common::Async::Operations
