#pragma once

#include "Engine/Assets/Asset.h"

namespace Trelvik::SaveProgress {

/// Describes a record for a game that saves on a timer.
class ProgressConfig final : public Engine::Asset {
public:
    static void Describe(Engine::Fields<ProgressConfig>& fields);

    std::string Name;
    float SaveInterval = 0;
};

namespace ProgressUtility {

/// The key of one of several records of the same kind.
std::string BuildKey(const std::string& name, const std::string& guid);

} // namespace ProgressUtility
} // namespace Trelvik::SaveProgress
