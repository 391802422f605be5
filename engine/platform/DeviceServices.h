#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

enum class NetworkReachability {
    NotReachable,
    ReachableViaCarrier,   // a mobile data network
    ReachableViaLocalArea, // cable or wireless local network
};

// What the game asks of the device it runs on.
class IDeviceServices {
public:
    virtual ~IDeviceServices() = default;

    virtual NetworkReachability InternetReachability() const = 0;
    // The folder whose content outlives the run (preferences, stored files, caches).
    virtual std::filesystem::path PersistentDataPath() const = 0;
    // The system's language as a lower-case ISO 639 code ("de", "it"), or "" when the system
    // names none.
    virtual std::string SystemLanguage() const = 0;
    virtual std::string DeviceName() const = 0;
    virtual std::string DeviceModel() const = 0;
    virtual int SystemMemorySize() const = 0; // MB
    // Opens an http, https or mailto address in the user's browser or mail program. Any other
    // address is refused (false) and logged; false as well when nothing could be started to open it.
    virtual bool OpenUrl(std::string_view url) = 0;
    // Asks the runtime to end the run; the handler set here does the asking.
    virtual void Quit() = 0;
    virtual void SetQuitHandler(std::function<void()> handler) = 0;
    // An identifier of this machine that stays the same across runs, specific to this
    // application: 32 lower-case hexadecimal digits, or "" when the machine has none. It is
    // derived from the machine's own id, which it never reveals.
    virtual std::string StableDeviceId() const = 0;
};

// The process-wide device services. Until the application installs its own, the first use
// creates the desktop services with their default settings.
class DeviceServices {
public:
    static IDeviceServices& Instance();
    // Replaces the process-wide services (tests install a fake); returns the previous ones.
    static std::shared_ptr<IDeviceServices> SetInstance(std::shared_ptr<IDeviceServices> services);
};

} // namespace engine
