/*
 * Describes how a controller is read, checks it and finds its parts by name. `Check` runs after
 * reading and looks up every name that an animator will later need from the data, so a misspelt
 * one fails at load and not in the middle of play. The lookups that animators use are the same
 * ones.
 */
#include "Engine/Animation/AnimatorController.h"

#include "Engine/Core/Fields.h"

#include <algorithm>

namespace Engine {
namespace {

// Searches in order and gives the place of the first match, so a later item of the same name is
// never found. In the triggers "hit", "jump", the name "jump" gives 1. `nameOf` picks the name out
// of an item; plain strings need none.
template <class Item, class Projection = std::identity>
std::size_t IndexOf(const std::vector<Item>& items, std::string_view kind, std::string_view name,
                    Projection nameOf = {}) {
    const auto found = std::ranges::find(items, name, nameOf);
    if (found == items.end()) {
        throw KeyNotFoundException("the animator controller has no {} \"{}\"", kind, name);
    }
    return found - items.begin();
}

} // namespace

REGISTER_TYPE(StateBehaviour);
REGISTER_TYPE(AnimatorController, Asset);

void AnimatorTransition::Describe(Fields<AnimatorTransition>& fields) {
    fields.Add("to", &AnimatorTransition::to);
    fields.Add("trigger", &AnimatorTransition::trigger);
    fields.Add("parameter", &AnimatorTransition::parameter);
    fields.Add("above", &AnimatorTransition::above);
    fields.Add("below", &AnimatorTransition::below);
    fields.Add("after", &AnimatorTransition::after);
    fields.Add("fade", &AnimatorTransition::fade);
}

void AnimatorState::Describe(Fields<AnimatorState>& fields) {
    fields.Add("name", &AnimatorState::name);
    fields.Add("clip", &AnimatorState::clip);
    fields.Add("cycleOffset", &AnimatorState::cycleOffset);
    fields.Add("behaviours", &AnimatorState::behaviours);
    fields.Add("transitions", &AnimatorState::transitions);
}

void AnimatorController::Describe(Fields<AnimatorController>& fields) {
    fields.Add("floats", &AnimatorController::floats);
    fields.Add("triggers", &AnimatorController::triggers);
    fields.Add("states", &AnimatorController::states);
    fields.Add("overlay", &AnimatorController::overlay);
    fields.AfterRead(&AnimatorController::Check);
}

const AnimatorState& AnimatorController::State(std::string_view name) const {
    return states[IndexOf(states, "state", name, &AnimatorState::name)];
}

std::size_t AnimatorController::FloatIndex(std::string_view name) const {
    return IndexOf(floats, "float", name);
}

std::size_t AnimatorController::TriggerIndex(std::string_view name) const {
    return IndexOf(triggers, "trigger", name);
}

void AnimatorController::Check() {
    // `Animator` enters the first state and reads every state's clip without testing either. The
    // overlay may be absent, which it does test.
    if (states.empty() || std::ranges::any_of(states, [](const AnimatorState& state) { return !state.clip; })) {
        throw DataException("a controller needs a state, and every state a clip");
    }
    for (const AnimatorState& state : states) {
        try {
            CheckNames(state);
        } catch (const KeyNotFoundException& missing) {
            // Turned into a data error that names the state, since the cause is the file and not a
            // caller's argument.
            throw DataException("{}: {}", state.name, missing.what());
        }
    }
}

// The lookups are made only for what they throw; their results are dropped.
void AnimatorController::CheckNames(const AnimatorState& state) const {
    if (!state.cycleOffset.empty()) {
        FloatIndex(state.cycleOffset);
    }
    for (const AnimatorTransition& transition : state.transitions) {
        State(transition.to);
        if (!transition.trigger.empty()) {
            TriggerIndex(transition.trigger);
        }
        // Without a bound the parameter is never read in play, so its name is not checked.
        if (transition.above || transition.below) {
            FloatIndex(transition.parameter);
        }
    }
}

} // namespace Engine
