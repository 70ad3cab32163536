#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"
#include "Events/DisposableActions/DisposableAction.h"

// The names from the engine and the packages that the game's own classes are written in. Most are only declared
// here; a source file includes the header of what it calls.

namespace Engine {
class AlphaGroup;
class Image;
class RectTransform;
class SceneObject;
class Sprite;
class Text;
class Transform;
} // namespace Engine

namespace Game::Audio {
class AudioTrack;
class IAudioManager;
} // namespace Game::Audio

namespace Mabrion::UnitFramework {
class GameUnit;
}

namespace Trelvik {
namespace Ads {
class IAdManager;
}
namespace Configs {
class IConfigProvider;
}
namespace Factory {
class IObjectCreator;
}
namespace SaveProgress {
class IProgressManager;
}
namespace UIFramework::Components {
class CustomButton;
}
namespace UIFramework::Windows {
class IWindowManager;
}
} // namespace Trelvik

using Engine::Ref;
using Game::Audio::AudioTrack;
using Game::Audio::IAudioManager;
using Mabrion::UnitFramework::GameUnit;
using Trelvik::Ads::IAdManager;
using Trelvik::Configs::IConfigProvider;
using Trelvik::DisposableActions::CompositeDisposable;
using Trelvik::DisposableActions::DisposableAction;
using Trelvik::Factory::IObjectCreator;
using Trelvik::SaveProgress::IProgressManager;
using Trelvik::UIFramework::Components::CustomButton;
using Trelvik::UIFramework::Windows::IWindowManager;
