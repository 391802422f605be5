#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/actions/AbstractUpdate.h"
#include "core/actions/DefaultResult.h"

namespace vorlApp::core::actions {

// One device signed into the account.
struct GetDevicesUserDevice {
    // The name the player gave it.
    std::string name;
    std::string model;
    // The same numbering as the "platform" of "initApp".
    std::int32_t platformID = 0;
    // The device's login token: the device the player is using holds the stored one. A secret.
    std::string token;
};

struct GetDevicesResult : DefaultResult {
    std::vector<GetDevicesUserDevice> devices;
};

void from_json(const engine::Json& json, GetDevicesUserDevice& device);
void from_json(const engine::Json& json, GetDevicesResult& result);

// "getDevices" (GET): the devices of the account. Its answers hold other devices' login tokens,
// so the response cache never stores them.
class GetDevices final : public AbstractUpdate<GetDevicesResult> {
public:
    using Result = GetDevicesResult;
    using UserDevice = GetDevicesUserDevice;

    GetDevices();
};

// "deleteDevice": "deviceToken", the token of the device to sign out of the account.
class DeleteDevice final : public AbstractUpdate<DefaultResult> {
public:
    explicit DeleteDevice(const GetDevicesUserDevice& device);
};

// "renameDevice": "deviceToken" of the device, "name" its new name.
class RenameDevice final : public AbstractUpdate<DefaultResult> {
public:
    RenameDevice(const GetDevicesUserDevice& device, const std::string& newName);
};

} // namespace vorlApp::core::actions
