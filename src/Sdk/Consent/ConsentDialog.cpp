/*
 * Closes the dialog and hands the player's choice to the delegate given to Ask.
 */
#include "Sdk/Consent/ConsentDialog.h"

#include "Engine/Core/Fields.h"
#include "Engine/Scene/SceneObject.h"

namespace Sdk {

REGISTER_TYPE(ConsentDialog, Engine::Behaviour);

void ConsentDialog::Describe(Engine::Fields<ConsentDialog>& fields) {
    fields.Operation("Accept", &ConsentDialog::Accept);
    fields.Operation("Refuse", &ConsentDialog::Refuse);
}

void ConsentDialog::Answer(bool accepted) {
    Engine::Destroy(GetSceneObject());
    // Emptied before the call, so a second press finds nothing to call.
    if (const auto onAnswer = std::exchange(_onAnswer, nullptr)) {
        onAnswer(accepted);
    }
}

} // namespace Sdk
