#pragma once

#include "Engine/Console/DebugConsole.h"

class ICheatTab {
public:
    virtual ~ICheatTab() = default;
    virtual void Initialize() = 0;
};

/// A tab of the debug console. A registered subclass appears in the development build by itself.
class CheatTab : public ICheatTab {
public:
    virtual std::string Name() const = 0;

protected:
    using Option = Engine::DebugConsole::Option;
    using Control = decltype(Engine::ConsoleOption::control);

    Option AddButton(std::string buttonName, Engine::Delegate<> buttonAction) const {
        return Add(std::move(buttonName), Engine::ConsoleOption::Button{std::move(buttonAction)});
    }
    static void RemoveButton(const Option& option) { Engine::DebugConsole::Current().RemoveOption(option); }

    /// `T` is `int` or `double`.
    template <class T>
    // Moved into Add, through a call that the check cannot follow in a template.
    // NOLINTNEXTLINE(performance-unnecessary-value-param)
    Option AddOption(std::string name, std::function<T()> getter, std::function<void(T)> setter) const {
        return Add(std::move(name), Engine::ConsoleOption::Value<T>{std::move(getter), std::move(setter)});
    }

    /// An item is a text and the value that it stands for.
    template <class T>
    Option AddDropdown(std::string name, std::function<T()> getter, std::function<void(T)> setter,
                       std::vector<std::pair<std::string, T>> items) const {
        Engine::ConsoleOption::Dropdown dropdown;
        for (const auto& item : items) {
            dropdown.items.push_back(item.first);
        }
        dropdown.selection.get = [getter, items] {
            const auto chosen = std::ranges::find(items, getter(), &std::pair<std::string, T>::second);
            return chosen == items.end() ? -1 : static_cast<int>(chosen - items.begin());
        };
        dropdown.selection.set = [setter, items](int index) { setter(items.at(index).second); };
        return Add(std::move(name), std::move(dropdown));
    }

    template <class T>
    Option AddDropdown(std::string name, std::function<T()> getter, std::function<void(T)> setter,
                       const std::vector<T>& values, const std::function<std::string(T)>& nameGetter) const {
        std::vector<std::pair<std::string, T>> items;
        for (const T& value : values) {
            items.emplace_back(nameGetter(value), value);
        }
        return AddDropdown<T>(std::move(name), std::move(getter), std::move(setter), std::move(items));
    }

private:
    Option Add(std::string name, Control control) const {
        return Engine::DebugConsole::Current().AddOption({Name(), std::move(name), std::move(control)});
    }
};
