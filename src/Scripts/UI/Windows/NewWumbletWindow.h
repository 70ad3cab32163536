#pragma once

#include "Scripts/UI/Windows/SubscribingWindow.h"

/// The fighter to present.
struct NewWumbletWindowPayload {
    std::string NameActor;
    Ref<Engine::Sprite> SpriteActor;
    Ref<AudioTrack> SoundActor;
    int LevelActor = 0;
    double AttackDamageActor = 0;
    double HealthActor = 0;
};

/// Presents a fighter that a merge has made for the first time. The card comes after a pause, and the ways to close
/// it after another.
class NewWumbletWindow final : public Trelvik::UIFramework::Windows::Window,
                               public IPayloadWindow<NewWumbletWindowPayload> {
public:
    using Payload = NewWumbletWindowPayload;

    static void Describe(Engine::Fields<NewWumbletWindow>& fields);

    void Initialize(const Payload* payload) override;

private:
    void DelayedShowView();
    void AllowClosing();

    float delayShowView = 1;
    float delayShowNoThanksButton = 2;
    Ref<Engine::Text> nameActor, levelActor, attackDamageActor, healthActor;
    Ref<Engine::Image> imageActor;
    Ref<CustomButton> closeButton, backGroundButton;
    Ref<Engine::AlphaGroup> canvasGroup;
    Ref<AudioTrack> openSound;

    Ref<AudioTrack> _introSoundActor;
    IAudioManager* _audioManager = nullptr;
};
