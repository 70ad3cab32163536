#pragma once

#include <array>
#include <string>

namespace Engine {

/// The calls that led to the place where it was constructed. Cheap to take; names are looked up only when printed.
class StackTrace {
public:
    StackTrace();

    /// One line for each call, the innermost first.
    std::string ToString() const;

private:
    std::array<void*, 24> _calls{};
    int _count;
};

/// The readable form of a name from `typeid` or a symbol table.
std::string Demangle(const char* name);

} // namespace Engine
