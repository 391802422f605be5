#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/DeviceServices.h"

namespace engine {

// The device services of a Linux desktop. Every outside source (environment, files under /etc,
// /proc and /sys, the program launcher) can be redirected through the settings, for tests.
class DesktopDeviceServices final : public IDeviceServices {
public:
    struct Settings {
        // "" = "$XDG_DATA_HOME/vorl", or "$HOME/.local/share/vorl" without XDG_DATA_HOME.
        std::filesystem::path dataFolder;
        // A fixed answer in place of looking at the network interfaces.
        std::optional<NetworkReachability> reachability;
        std::function<const char*(const char*)> getEnv;
        std::filesystem::path machineIdFile = "/etc/machine-id";
        std::filesystem::path memInfoFile = "/proc/meminfo";
        std::vector<std::filesystem::path> modelFiles = {
            "/sys/class/dmi/id/product_name", "/sys/firmware/devicetree/base/model"};
        // Starts a program with these arguments without waiting for it; empty = the real launcher.
        std::function<bool(const std::vector<std::string>& argv)> launch;
        std::function<void()> quit;
    };

    // The fixed application id the stable device id is derived from (128 bits, hexadecimal).
    static constexpr const char* APPLICATION_ID = "4d80b94064d04ecda0f7fff478e9cabc";
    static constexpr const char* FALLBACK_MODEL = "Linux PC";

    DesktopDeviceServices();
    explicit DesktopDeviceServices(Settings settings);

    NetworkReachability InternetReachability() const override;
    std::filesystem::path PersistentDataPath() const override { return _dataFolder; }
    std::string SystemLanguage() const override;
    std::string DeviceName() const override;
    std::string DeviceModel() const override;
    int SystemMemorySize() const override;
    bool OpenUrl(std::string_view url) override;
    void Quit() override;
    void SetQuitHandler(std::function<void()> handler) override { _settings.quit = std::move(handler); }
    std::string StableDeviceId() const override;

    // The language code of a locale environment in gettext's order: LANGUAGE (its first usable
    // entry) unless the locale is "C"/"POSIX", else LC_ALL, LC_MESSAGES, LANG, the first that is
    // set. "de_DE.UTF-8" gives "de"; "C", "POSIX" and unset give "".
    static std::string LanguageFromEnvironment(const std::function<const char*(const char*)>& getEnv);
    // The application-specific id for a machine id text (32 hexadecimal digits): HMAC-SHA256 keyed
    // by the machine id over APPLICATION_ID, cut to 128 bits and marked as a version-4 UUID, the
    // derivation systemd documents for sd_id128_get_machine_app_specific. "" for an invalid id.
    static std::string AppSpecificId(std::string_view machineIdText);
    // http and https addresses with a host, and mailto addresses; no blanks or control characters.
    static bool IsOpenableUrl(std::string_view url);

private:
    Settings _settings;
    std::filesystem::path _dataFolder;
};

} // namespace engine
