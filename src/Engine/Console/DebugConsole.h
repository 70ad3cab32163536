#pragma once

#include "Engine/Core/Delegate.h"

#include <string>
#include <variant>

namespace Engine {

/// One control of the debug console.
struct ConsoleOption {
    struct Button {
        Delegate<> press;
    };

    template <class T>
    struct Value {
        std::function<T()> get;
        std::function<void(T)> set;
    };

    struct Dropdown {
        std::vector<std::string> items;
        /// The index of the chosen item, or -1.
        Value<int> selection;
    };

    /// The tab that it stands on.
    std::string category;
    std::string name;
    std::variant<Button, Value<int>, Value<double>, Dropdown> control;
    /// Lower ones come first; equal ones in the order they were added.
    int sortPriority = 0;
};

/// What the debug console offers. The host draws it, once the game has initialized it.
class DebugConsole {
public:
    using Option = std::shared_ptr<const ConsoleOption>;

    /// The running application's.
    static DebugConsole& Current();

    void Initialize() { _isInitialized = true; }
    bool IsInitialized() const { return _isInitialized; }

    bool IsOpen() const { return _isOpen; }
    void SetOpen(bool open) { _isOpen = open && _isInitialized; }

    Option AddOption(ConsoleOption option);
    void RemoveOption(const Option& option) { std::erase(_options, option); }
    const std::vector<Option>& Options() const { return _options; }

private:
    bool _isInitialized = false;
    bool _isOpen = false;
    std::vector<Option> _options;
};

} // namespace Engine
