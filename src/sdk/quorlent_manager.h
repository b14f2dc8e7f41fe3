#pragma once
#include <string>

#include "engine/scene/component.h"
#include "sdk/config/remote_game_config.h"
#include "sdk/saved_settings.h"

namespace QuorlentSpace {

/// The core of the SDK: its start-up, its settings file, and what it does when the app leaves and returns.
/// The game calls `Quorlent`; the component exists for its routines and hooks.
class QuorlentManager : public engine::Component {
public:
    static constexpr const char* quorlentVersion = "1.0.0";

    static void Describe(engine::Type<QuorlentManager>& type);

    static void Init();
    /// Set once, when start-up has finished. While consent is being asked, that takes as long as the user does.
    static bool Initialized();
    static engine::Ref<QuorlentManager> Instance() { return instance; }

    static const RemoteGameConfig& RemoteConfig();
    static bool IsDebuggable();
    static const std::string& AppVersion();
    static const std::string& DeviceIDFA();

    /// Whoever changes the record calls `SaveSettings`.
    static QuorlentSavedSettings& Settings();
    /// A failure is logged.
    static void SaveSettings();
    /// Whether it is still unknown where this installation came from.
    static bool CheckSource() { return Settings().source.empty(); }

    static void NoAds();

    /// For a native side that delivers the push token late.
    void GetFcmTokenFromIos(const std::string& token);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnPause(bool paused) override;
    void OnFocus(bool focused) override;

    static void LoadSettings();
    engine::Routine StartUp();
    void AnnounceStart(double loadSeconds);

    static inline engine::Ref<QuorlentManager> instance;

    double timePause = 0;  ///< Wall-clock second at which the app last left; 0 until it has.
    std::string fcmTokenFromIos;
};

}  // namespace QuorlentSpace
