/*
 * Feeds SDL events to Dear ImGui and turns what it draws into the engine's own triangles. Button,
 * finger, key and text events each run a whole pass at once, while motion and the wheel only leave
 * state for the next pass. Draw runs one more pass with the real frame time and copies its result.
 * The controls are laid out and acted on within a pass, so options can be changed from Handle as
 * well as from Draw. Each pass also rebuilds the list of covered areas, which the engine's input
 * consults through the overlay callback.
 */
#include "Desktop/ConsoleView.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/OrderedMap.h"
#include "Engine/Core/Time.h"
#include "Engine/Input/Input.h"
#include "Engine/Rendering/Screen.h"

#include <SDL_events.h>
#include <imgui.h>

#include <cmath>

using namespace Engine;

namespace Desktop {
namespace {

// Lengths are in pixels of a window of the reference size, from its top left corner.
constexpr Vec2 REFERENCE_SIZE{540, 960};
constexpr Vec2 PANEL_PLACE{10, 110};
constexpr Vec2 PANEL_SIZE{520, 250};
constexpr float TABS_WIDTH = 225;
constexpr float CORNER_BUTTON_SIZE = 28;
constexpr float FONT_SIZE = 16;
/// Twice the usual size, so that it is still sharp in a large window.
constexpr float FONT_RASTER_SIZE = 32;

/// Dear ImGui sees only the state that the devices have at each pass, so every click and key gets a pass of its own,
/// which takes next to no time.
constexpr float INSTANT = 1e-6f;

// KeyMap holds, for each key that Dear ImGui knows by name, an index into KeysDown. HandleKey
// fills KeysDown by scancode, so the indices here must be scancodes too.
constexpr std::pair<ImGuiKey, SDL_Scancode> EDITING_KEYS[] = {
    {ImGuiKey_Tab, SDL_SCANCODE_TAB},
    {ImGuiKey_LeftArrow, SDL_SCANCODE_LEFT},
    {ImGuiKey_RightArrow, SDL_SCANCODE_RIGHT},
    {ImGuiKey_Home, SDL_SCANCODE_HOME},
    {ImGuiKey_End, SDL_SCANCODE_END},
    {ImGuiKey_Delete, SDL_SCANCODE_DELETE},
    {ImGuiKey_Backspace, SDL_SCANCODE_BACKSPACE},
    {ImGuiKey_Enter, SDL_SCANCODE_RETURN},
    {ImGuiKey_KeyPadEnter, SDL_SCANCODE_KP_ENTER},
    {ImGuiKey_Escape, SDL_SCANCODE_ESCAPE},
    {ImGuiKey_A, SDL_SCANCODE_A},
};

// The smaller ratio wins, so that the panel fits both ways: a screen of 1080 by 1920 gives 2, one
// of 1080 by 960 gives 1. The lower bound keeps fonts and sizes from shrinking to nothing in a
// tiny window.
float Scale() {
    const Vec2 ratio = Vec2(Screen::Size()) / REFERENCE_SIZE;
    return std::max(std::min(ratio.x, ratio.y), 0.25f);
}

ImVec2 ToImGui(Vec2 vector) {
    return {vector.x, vector.y};
}

/// Dear ImGui counts from the top, the engine from the bottom.
Vec2 ToScreen(float x, float y) {
    return {x, static_cast<float>(Screen::Size().y) - y};
}

// Multiplies the colour by its alpha, rounding down: a channel of 200 with an alpha of 128 becomes
// 100. The font's texture is built in the same premultiplied form.
Pixel ToPixel(ImU32 color) {
    const ImU32 alpha = color >> IM_COL32_A_SHIFT & 0xff;
    const auto channel = [&](int shift) { return static_cast<std::uint8_t>((color >> shift & 0xff) * alpha / 0xff); };
    return {channel(IM_COL32_R_SHIFT), channel(IM_COL32_G_SHIFT), channel(IM_COL32_B_SHIFT),
            static_cast<std::uint8_t>(alpha)};
}

std::shared_ptr<const Texture> BuildFont(ImFontAtlas& atlas) {
    ImFontConfig config;
    config.SizePixels = FONT_RASTER_SIZE;
    atlas.AddFontDefault(&config);

    const auto texture = std::make_shared<Texture>();
    unsigned char* coverage = nullptr;
    atlas.GetTexDataAsAlpha8(&coverage, &texture->size.x, &texture->size.y);
    for (const unsigned char alpha : std::span(coverage, texture->size.x * texture->size.y)) {
        // Coverage goes into all four channels, which is white premultiplied by its alpha, so a
        // vertex colour can tint it by multiplication.
        texture->pixels.push_back({alpha, alpha, alpha, alpha});
    }
    return texture;
}

void FitToScreen() {
    ImGui::GetIO().DisplaySize = ToImGui(Screen::Size());
    // The atlas is rasterised at 32 pixels and shown at 16 for each unit of scale, so a scale of 2
    // gives a factor of 1 and a scale of 1 gives 0.5.
    ImGui::GetIO().FontGlobalScale = Scale() * FONT_SIZE / FONT_RASTER_SIZE;
    // The style starts from its defaults on each pass, because ScaleAllSizes multiplies whatever
    // is there and would otherwise compound from pass to pass.
    ImGuiStyle& style = ImGui::GetStyle() = ImGuiStyle();
    style.FramePadding = {8, 7};
    style.WindowMinSize = {8, 8};
    style.WindowRounding = style.FrameRounding = 4;
    style.ScaleAllSizes(Scale());
}

// Adds one draw list behind what the screen already holds. Its indices count from its own first
// vertex, so they are shifted: with 100 vertices present, index 3 becomes 103. The commands' index
// offsets are shifted likewise.
void Append(const ImDrawList& source, const std::shared_ptr<const Texture>& font, FlatList& screen) {
    const auto firstVertex = static_cast<std::uint32_t>(screen.vertices.size());
    const auto firstIndex = static_cast<std::uint32_t>(screen.indices.size());
    for (const ImDrawVert& vertex : source.VtxBuffer) {
        screen.vertices.push_back(
            {Vec3(ToScreen(vertex.pos.x, vertex.pos.y), 0), {vertex.uv.x, vertex.uv.y}, ToPixel(vertex.col)});
    }
    for (const ImDrawIdx index : source.IdxBuffer) {
        screen.indices.push_back(firstVertex + index);
    }
    for (const ImDrawCmd& command : source.CmdBuffer) {
        const ImVec4& clip = command.ClipRect;
        // The clip rectangle holds left, top, right and bottom, counted downwards. Once flipped,
        // its bottom edge has the smaller y, so w goes into the first corner and y into the
        // second.
        screen.batches.push_back({font, firstIndex + command.IdxOffset, command.ElemCount,
                                  Rect{ToScreen(clip.x, clip.w), ToScreen(clip.z, clip.y)}});
    }
}

void ShowLabel(const std::string& name) {
    ImGui::TextUnformatted(name.c_str());
    // A tiny negative width stretches the next control to the right edge.
    ImGui::SetNextItemWidth(-FLT_MIN);
}

void ShowControl(const std::string& name, const ConsoleOption::Button& button) {
    if (ImGui::Button(name.c_str(), {-FLT_MIN, 0})) {
        button.press();
    }
}

void ShowControl(const std::string& name, const ConsoleOption::Value<int>& field) {
    int value = field.get();
    ShowLabel(name);
    // The part of a label after the two hashes is not shown and only serves as an identifier. All
    // fields can share it because ShowOption pushes an identifier for each option.
    if (ImGui::InputInt("##value", &value)) {
        field.set(value);
    }
}

void ShowControl(const std::string& name, const ConsoleOption::Value<double>& field) {
    double value = field.get();
    ShowLabel(name);
    // A number such as 1e999 overflows to infinity. It is not passed on, and the next pass reads
    // the option's value again.
    if (ImGui::InputDouble("##value", &value, 0, 0, "%.15g") && std::isfinite(value)) {
        field.set(value);
    }
}

void ShowControl(const std::string& name, const ConsoleOption::Dropdown& dropdown) {
    std::vector<const char*> items;
    for (const std::string& item : dropdown.items) {
        items.push_back(item.c_str());
    }
    int index = dropdown.selection.get();
    ShowLabel(name);
    // The item pointers lead into the dropdown's own strings, which must stay unchanged until this
    // call returns.
    if (ImGui::Combo("##value", &index, items.data(), static_cast<int>(items.size()))) {
        dropdown.selection.set(index);
    }
}

void ShowOption(const ConsoleOption& option) {
    // The option's address tells apart options of the same name. It has to be the same from pass
    // to pass, or Dear ImGui would lose track of which control is held or being edited.
    ImGui::PushID(&option);
    Log::Guarded([&] { std::visit([&](const auto& control) { ShowControl(option.name, control); }, option.control); });
    ImGui::PopID();
}

} // namespace

ConsoleView::ConsoleView() : _context(ImGui::CreateContext(), ImGui::DestroyContext) {
    ImGuiIO& io = ImGui::GetIO();
    // Without a file name, Dear ImGui neither reads nor writes its window settings.
    io.IniFilename = nullptr;
    for (const auto& [key, scancode] : EDITING_KEYS) {
        io.KeyMap[key] = scancode;
    }
    _font = BuildFont(*io.Fonts);
    // The callback holds this object's address, so the destructor has to take it back. It answers
    // from the areas of the latest pass.
    Input::Current().SetOverlay([this](Vec2 position) {
        return std::ranges::any_of(_covered, [&](const Rect& area) { return area.Contains(position); });
    });
}

ConsoleView::~ConsoleView() {
    Input::Current().SetOverlay(nullptr);
}

// Fingers come as fractions of the window and the mouse in desktop units, and both are turned into
// screen pixels from the top. In a window 540 units wide with a screen of 1080 pixels, a mouse at
// 270 lands at 540.
void ConsoleView::Handle(const SDL_Event& event, Vec2 windowSize) {
    ImGuiIO& io = ImGui::GetIO();
    const auto fingerAt = [](const SDL_TouchFingerEvent& finger) {
        return Vec2(finger.x, finger.y) * Vec2(Screen::Size());
    };
    const auto mouseAt = [&](int x, int y) { return Vec2(x, y) * Vec2(Screen::Size()) / windowSize; };

    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) {
            SetButton(mouseAt(event.button.x, event.button.y), event.type == SDL_MOUSEBUTTONDOWN);
        }
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP: SetButton(fingerAt(event.tfinger), event.type == SDL_FINGERDOWN); break;
    case SDL_MOUSEMOTION: io.MousePos = ToImGui(mouseAt(event.motion.x, event.motion.y)); break;
    case SDL_FINGERMOTION: io.MousePos = ToImGui(fingerAt(event.tfinger)); break;
    case SDL_MOUSEWHEEL: io.MouseWheel += event.wheel.preciseY; break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: HandleKey(event); break;
    case SDL_TEXTINPUT:
        io.AddInputCharactersUTF8(event.text.text);
        RunPass(INSTANT);
        break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            // The releases of keys and buttons still held may go to another window, so they are
            // let go here. The pointer is first moved to the place that Dear ImGui takes for no
            // mouse, so that the release does not count as a click on a control.
            io.ClearInputKeys();
            SetButton(Vec2(-FLT_MAX), false);
        }
        break;
    default: break;
    }
}

void ConsoleView::SetButton(Vec2 position, bool held) {
    ImGui::GetIO().MousePos = ToImGui(position);
    ImGui::GetIO().MouseDown[ImGuiMouseButton_Left] = held;
    RunPass(INSTANT);
}

void ConsoleView::HandleKey(const SDL_Event& event) {
    const SDL_Keysym& key = event.key.keysym;
    const bool held = event.type == SDL_KEYDOWN;
    // Key repeat is left out, or holding the key down would flicker the console open and shut. The
    // toggle precedes the pass, so the pass already lays out the new state.
    if (key.scancode == SDL_SCANCODE_GRAVE && held && !event.key.repeat) {
        DebugConsole::Current().SetOpen(!DebugConsole::Current().IsOpen());
    }
    ImGuiIO& io = ImGui::GetIO();
    io.KeysDown[key.scancode] = held;
    io.KeyCtrl = (key.mod & KMOD_CTRL) != 0;
    io.KeyShift = (key.mod & KMOD_SHIFT) != 0;
    RunPass(INSTANT);
}

void ConsoleView::Draw(FlatList& screen) {
    // Dear ImGui requires that time moves on between passes, so a frame of zero length is given a
    // tiny one.
    RunPass(std::max(Time::DeltaTime(Clock::Unscaled), INSTANT));
    const ImDrawData& data = *ImGui::GetDrawData();
    for (const ImDrawList* list : std::span(data.CmdLists, data.CmdListsCount)) {
        Append(*list, _font, screen);
    }
}

// The screen's size, the style and the time must be set before NewFrame, which reads them. The
// covered areas are collected anew between NewFrame and Render. The corner button comes before the
// check for an open console, so a click on it shows or hides the panel in the same pass.
void ConsoleView::RunPass(float seconds) {
    FitToScreen();
    ImGui::GetIO().DeltaTime = seconds;
    ImGui::NewFrame();
    _covered.clear();
    if (DebugConsole::Current().IsInitialized()) {
        ShowCornerButton();
    }
    if (DebugConsole::Current().IsOpen()) {
        ShowPanel();
    }
    // A press beside an open list closes it and does nothing else.
    if (ImGui::IsPopupOpen("", ImGuiPopupFlags_AnyPopup)) {
        _covered.push_back({Vec2(0), Screen::Size()});
    }
    ImGui::Render();
}

void ConsoleView::ShowCornerButton() {
    const ImVec2 size = ToImGui(Vec2(CORNER_BUTTON_SIZE * Scale()));
    ImGui::SetNextWindowPos({0, ImGui::GetIO().DisplaySize.y - size.y});
    ImGui::SetNextWindowSize(size);
    // Without this the button would be inset by the window's padding and cut off. Begin takes the
    // padding over, so it can be popped straight afterwards.
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {0, 0});
    ImGui::Begin("Corner", nullptr, ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove);
    ImGui::PopStyleVar();
    if (ImGui::Button(">", size)) {
        DebugConsole::Current().SetOpen(!DebugConsole::Current().IsOpen());
    }
    CoverCurrentWindow();
    ImGui::End();
}

void ConsoleView::ShowPanel() {
    bool staysOpen = true;
    // The place is set only when the panel appears, so that the player can drag it from there,
    // while the size follows the screen on each pass.
    ImGui::SetNextWindowPos(ToImGui(PANEL_PLACE * Scale()), ImGuiCond_Appearing);
    ImGui::SetNextWindowSize(ToImGui(PANEL_SIZE * Scale()));
    ImGui::Begin("Debug console", &staysOpen, ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoCollapse);

    // A copy, since a control may add or remove options.
    const std::vector<DebugConsole::Option> options = DebugConsole::Current().Options();
    ShowTabs(options);
    ImGui::SameLine();
    ImGui::BeginChild("Options");
    for (const DebugConsole::Option& option : options) {
        if (option->category == _category) {
            ShowOption(*option);
        }
    }
    ImGui::EndChild();

    CoverCurrentWindow();
    ImGui::End();
    // Begin clears the flag when the panel's close button is pressed. The console is closed only
    // after End, so the window begun in this pass is always finished.
    if (!staysOpen) {
        DebugConsole::Current().SetOpen(false);
    }
}

// One above the other, because their names do not fit side by side on a phone's screen.
void ConsoleView::ShowTabs(const std::vector<DebugConsole::Option>& options) {
    OrderedSet<std::string> categories;
    for (const DebugConsole::Option& option : options) {
        categories.Add(option->category);
    }
    // The selected category is empty at first and can vanish with its last option; the first one
    // then takes its place. With no options at all the selection stays as it was.
    if (!categories.empty() && !categories.Contains(_category)) {
        _category = *categories.begin();
    }
    ImGui::BeginChild("Tabs", {TABS_WIDTH * Scale(), 0}, true);
    ImGui::PushStyleVar(ImGuiStyleVar_SelectableTextAlign, {0, 0.5f});
    for (const std::string& category : categories) {
        if (ImGui::Selectable(category.c_str(), category == _category, 0, {0, ImGui::GetFrameHeight()})) {
            _category = category;
        }
    }
    ImGui::PopStyleVar();
    ImGui::EndChild();
}

// Must be called between the Begin and End of the window that it is to cover, and after its child
// windows have ended. At a scale of 1 on a screen 960 high, the panel at 10, 110 with a size of
// 520 by 250 covers the corners 10, 600 to 530, 850.
void ConsoleView::CoverCurrentWindow() {
    const ImVec2 place = ImGui::GetWindowPos();
    const ImVec2 size = ImGui::GetWindowSize();
    _covered.push_back({ToScreen(place.x, place.y + size.y), ToScreen(place.x + size.x, place.y)});
}

} // namespace Desktop
