#pragma once

#include "Services/Publisher/Consent/Steps/BaseStep.h"

namespace Vexa::Steps {

/// Shows the terms window, unless the terms have been accepted before.
class GdprStep final : public BaseStep {
public:
    Engine::Task<> DoStep(Settings settings, Localization localization, Context context) override;
};

} // namespace Vexa::Steps
