#pragma once

#include "Engine/Console/DebugConsole.h"
#include "Engine/Rendering/FlatList.h"

struct ImGuiContext;
union SDL_Event;

namespace Desktop {

/// Shows the running application's debug console: a small button in the bottom left corner and, while the console is
/// open, a panel with a tab for each category. The game gets no presses from under either. There is at most one at a
/// time, and the application outlives it.
class ConsoleView {
public:
    ConsoleView();
    ~ConsoleView();
    ConsoleView(const ConsoleView&) = delete;
    ConsoleView& operator=(const ConsoleView&) = delete;

    /// Acts on an event of a window with this size in desktop units. Call it after the game's input has had the event,
    /// so that the press that closes something is still kept from the game.
    void Handle(const SDL_Event& event, Engine::Vec2 windowSize);

    /// Adds the console, as it is now, to the screen's triangles.
    void Draw(Engine::FlatList& screen);

private:
    void SetButton(Engine::Vec2 position, bool held);
    void HandleKey(const SDL_Event& event);

    /// Lays the controls out and runs those that were used.
    void RunPass(float seconds);
    void ShowCornerButton();
    void ShowPanel();
    void ShowTabs(const std::vector<Engine::DebugConsole::Option>& options);
    void CoverCurrentWindow();

    std::unique_ptr<ImGuiContext, void (*)(ImGuiContext*)> _context;
    std::shared_ptr<const Engine::Texture> _font;
    std::string _category;
    /// The parts of the screen that belong to the console.
    std::vector<Engine::Rect> _covered;
};

} // namespace Desktop
