#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/storage/DeviceIdentifierStorageInterface.h"

namespace vorlApp::core {

// This device's identifier, derived once per run from the first source that gives one, and the
// login record it belongs to. The server knows a returning player by the stored token, which is
// offered only on the device that stored it.
class DeviceIdentifier {
public:
    enum class UdidType { OWN_DEVICE_ID, OWN_ANDROID_ID, OWN_MAC, OWN_RANDOM };

    // Where the identifier can come from, in order. Each source gives "" when it has nothing.
    struct Sources {
        // A telephony device id: phones only, so the desktop has none.
        std::function<std::string()> telephonyDeviceId;
        // The system's own stable id: the machine's application-specific id (never the raw
        // machine id) from the device services.
        std::function<std::string()> androidId;
        // The first line of this file, without its colons.
        std::filesystem::path networkAddressFile = "/sys/class/net/wlan0/address";
        // A number between 0 and 1; a new one at every start, so such a device is new every run.
        std::function<double()> random;
    };

    static std::string_view UdidTypeName(UdidType type);
    static Sources DefaultSources();

    // Derives the identifier from the default sources and reads the login record from its file.
    static DeviceIdentifier Get();
    static DeviceIdentifier Get(const Sources& sources);
    static DeviceIdentifier GenerateAndroidDeviceUniqueIdentifier() { return Get(); }

    // The MD5 digest of the text's UTF-8 bytes as 32 lower-case hexadecimal digits. An empty text
    // throws ArgumentException("input string is empty").
    static std::string GetMd5Hash(std::string_view input);

    DeviceIdentifier(UdidType udidType, std::string udid, std::shared_ptr<DeviceIdentifierStorageInterface> storage);

    const std::string& GetUdid() const { return _udid; }
    std::string GetUdidType() const { return std::string(UdidTypeName(_udidType)); }
    UdidType Type() const { return _udidType; }
    // The stored token when the record belongs to this device and holds one, else "".
    std::string GetToken() const;
    // Hands the token of an "initApp" answer to the login record; true when the record was
    // rewritten.
    bool MaybeUpdate(std::string_view newToken);
    const DeviceIdentifierStorageInterface& Storage() const { return *_storage; }

private:
    UdidType _udidType;
    std::string _udid;
    std::shared_ptr<DeviceIdentifierStorageInterface> _storage;
};

} // namespace vorlApp::core
