/*
 * Runs a card that may count down, swaps its content at zero, and reports clicks, the end of the
 * count and closing through signals. The template supplies the fields and calls the operations by
 * name, and the references are checked once they are read. Closing is final: afterwards no signal
 * is raised.
 */
#include "Sdk/Ads/AdCard.h"

#include "Engine/Core/Fields.h"
#include "Engine/Core/Time.h"
#include "Engine/Scene/SceneObject.h"

namespace Sdk {

using namespace Engine;

REGISTER_TYPE(AdCard, Behaviour);

void AdCard::Describe(Fields<AdCard>& fields) {
    fields.Add("countdown", &AdCard::countdown);
    fields.Add("countdownText", &AdCard::countdownText);
    fields.Add("message", &AdCard::message);
    fields.Add("clickedMessage", &AdCard::clickedMessage);
    fields.Add("duringCountdown", &AdCard::duringCountdown);
    fields.Add("afterCountdown", &AdCard::afterCountdown);
    fields.Operation("Click", &AdCard::Click);
    fields.Operation("Close", &AdCard::Close);
    fields.AfterRead(&AdCard::Check);
}

// A card that counts down shows the count and then swaps what it shows, so a missing one would fail at every frame.
void AdCard::Check() {
    if (countdown <= 0) {
        return;
    }
    for (const auto& [field, isSet] : {std::pair{"countdownText", bool(countdownText)},
                                       {"duringCountdown", bool(duringCountdown)},
                                       {"afterCountdown", bool(afterCountdown)}}) {
        if (!isSet) {
            throw FieldException(field, "expected a reference, as the card counts down");
        }
    }
}

void AdCard::Update() {
    // The countdown stays at or below zero once it ends, so this also keeps `Watched` from being
    // raised twice.
    if (countdown <= 0 || _isClosed) {
        return;
    }
    countdown -= Time::DeltaTime(Clock::Unscaled);
    if (countdown > 0) {
        // Rounded up, so 4.2 seconds left reads 5, and 0 is never shown.
        countdownText->SetText(fmt::format("{}", std::ceil(countdown)));
        return;
    }
    duringCountdown->SetActive(false);
    afterCountdown->SetActive(true);
    Watched.Invoke();
}

void AdCard::Click() {
    if (!_isClosed) {
        SetMessage(clickedMessage);
        Clicked.Invoke();
    }
}

void AdCard::Close() {
    // The flag is set before anything else, so a second call, even from a `Closed` handler, does
    // nothing.
    if (!std::exchange(_isClosed, true)) {
        Destroy(GetSceneObject());
        Closed.Invoke();
    }
}

} // namespace Sdk
