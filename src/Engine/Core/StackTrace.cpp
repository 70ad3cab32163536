/*
 * Records raw return addresses on construction and turns them into names only in ToString, through
 * the dynamic symbol table and Demangle.
 */
#include "Engine/Core/StackTrace.h"

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>
#include <fmt/core.h>

#include <cstdlib>
#include <memory>

namespace Engine {

StackTrace::StackTrace() : _count(backtrace(_calls.data(), static_cast<int>(_calls.size()))) {}

std::string StackTrace::ToString() const {
    std::string text;
    // Entry 0 lies in the constructor itself, so it is skipped.
    for (int i = 1; i < _count; ++i) {
        Dl_info symbol{};
        // dladdr can find the library but no symbol in it; the bare address is printed then.
        const bool named = dladdr(_calls[i], &symbol) != 0 && symbol.dli_sname;
        text += fmt::format("{}  at {}", i > 1 ? "\n" : "",
                            named ? Demangle(symbol.dli_sname) : fmt::format("{}", _calls[i]));
    }
    return text;
}

std::string Demangle(const char* name) {
    // The result is allocated with malloc, hence free. It is null for a name that cannot be
    // decoded, which is then returned unchanged.
    const std::unique_ptr<char, decltype(&std::free)> readable(abi::__cxa_demangle(name, nullptr, nullptr, nullptr),
                                                               &std::free);
    return readable ? readable.get() : name;
}

} // namespace Engine
