#pragma once

#include "Engine/Core/OrderedMap.h"
#include "Engine/Input/PointerEvent.h"
#include "Engine/Widgets/Widget.h"
#include "Events/DisposableActions/DisposableAction.h"
#include "UI/UIFramework/Animation/ScriptableAnimation.h"
#include "UI/YieldInstructions/Composite/SequenceYieldInstruction.h"

namespace Trelvik::UIFramework::Components {

/// The button of the game's windows, with its animations and click instructions as data. It takes no press and no
/// click while an alpha group above it is not interactable, as when its window is opening or closing, nor in the
/// moments after it appears where it is told to wait, nor before its first tap until it has been left alone as long
/// as it is told to be.
class CustomButton final : public Engine::Widget,
                           public Engine::IPointerDownHandler,
                           public Engine::IPointerUpHandler,
                           public Engine::IPointerClickHandler {
public:
    static void Describe(Engine::Fields<CustomButton>& fields);

    /// It only gates the events; the button looks the same either way.
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value);
    /// Whether it still ignores taps, in the moments after it appeared or while it waits to be left alone.
    bool IsAppearing() const;

    DisposableActions::DisposableAction<> OnDown;
    DisposableActions::DisposableAction<> OnUp;
    /// Raised after the click instructions have been launched.
    DisposableActions::DisposableAction<> OnClick;
    /// Raised whenever the flag is set, changed or not.
    DisposableActions::DisposableAction<bool> OnInteractableChanged;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override { StopAnimation(); }
    void OnPointerDown(Engine::PointerEvent& event) override;
    void OnPointerUp(Engine::PointerEvent& event) override;
    void OnPointerClick(Engine::PointerEvent& event) override;

    bool IsWaitingToBeLeftAlone() const;
    void PlayAnimation(Animation::ScriptableAnimation& animation);
    void StopAnimation() const;

    using Sequence = YieldInstructions::Composite::SequenceYieldInstructionData;

    bool interactable = true;
    /// Seconds of real time after it appears in which it ignores taps. A button that takes the place of another
    /// under the finger waits, so that quick taps meant for the one before do not land on it.
    float ignoresTapsAfterAppearing = 0;
    /// Seconds of real time that it must be left alone, after it appears, before it takes its first tap: each press
    /// before then is ignored and starts the wait again. A player who taps on at a steady pace, as when buying
    /// fighter after fighter, would tap through any wait of a fixed length onto the button that took the place of
    /// the one that the taps were meant for.
    float ignoresTapsUntilLeftAloneFor = 0;
    Animation::ScriptableAnimation DownAnimation;
    Animation::ScriptableAnimation UpAnimation;
    YieldInstructions::InstructionArray ClickInstructions;

    std::shared_ptr<YieldInstructions::IYieldInstructionLauncher> _launcher;
    std::shared_ptr<Sequence> _sequence = std::make_shared<Sequence>();
    Animation::ScriptableAnimation* _lastAnimation = nullptr;
    double _appearedAt = 0;
    /// When it appeared or was last pressed while it waited to be left alone.
    double _leftAloneSince = 0;
    bool _hasTakenATap = false;
    /// The pointers whose press came while it was locked, each of which it ignores until that press is over.
    Engine::OrderedSet<Engine::PointerId> _lockedPresses;
};

} // namespace Trelvik::UIFramework::Components
