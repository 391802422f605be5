/*
 * Reads the device list and builds the two requests that change an entry of it. Both take a device
 * record as the list delivers it and identify the device by its token, not by its name.
 */
#include "core/actions/GetDevices.h"

#include "core/actions/ResultReading.h"

namespace vorlApp::core::actions {

void from_json(const engine::Json& json, GetDevicesUserDevice& device)
{
    engine::ReadInto(json, "name", device.name);
    engine::ReadInto(json, "model", device.model);
    engine::ReadInto(json, "platformID", device.platformID);
    engine::ReadInto(json, "token", device.token);
}

void from_json(const engine::Json& json, GetDevicesResult& result)
{
    from_json(json, static_cast<DefaultResult&>(result));
    ReadRecords(json, "devices", result.devices);
}

GetDevices::GetDevices() : AbstractUpdate<GetDevicesResult>("getDevices", HttpMethod::Get) {}

DeleteDevice::DeleteDevice(const GetDevicesUserDevice& device) : AbstractUpdate<DefaultResult>("deleteDevice")
{
    AddField("deviceToken", device.token);
}

RenameDevice::RenameDevice(const GetDevicesUserDevice& device, const std::string& newName)
    : AbstractUpdate<DefaultResult>("renameDevice")
{
    // The record is const and keeps its old name, so the caller's copy does not show the new one
    // after a rename.
    AddField("deviceToken", device.token);
    AddField("name", newName);
}

} // namespace vorlApp::core::actions
