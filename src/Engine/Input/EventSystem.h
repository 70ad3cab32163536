#pragma once

#include "Engine/Scene/Rostered.h"

namespace Engine {

/// Pointers reach widgets and colliders only while one of these is enabled. More than one do no harm.
class EventSystem final : public Rostered<EventSystem> {};

} // namespace Engine
