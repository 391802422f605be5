/*
 * Keeps the sign-in token together with the device identity and client version it was stored with.
 * Read always returns a record, empty if need be, and MaybeUpdate saves it when something changed.
 * `_writable` ties them together: once Read clears it, updates stay in memory.
 */
#include "core/storage/DeviceIdentifierStorage.h"

#include <fmt/format.h>

#include "base/Debug.h"
#include "base/FileSerializer.h"
#include "base/Version.h"
#include "core/DeviceIdentifier.h"
#include "engine/platform/DeviceServices.h"

namespace vorlApp::core {

DeviceIdentifierStorage DeviceIdentifierStorage::Read()
{
    FileSerializer<DeviceIdentifierStorage> store;
    if (auto record = store.Load(FILE_NAME))
        return *record;
    DeviceIdentifierStorage record;
    // Load gives nothing for a missing file as well as an unreadable one; a missing file is no
    // error.
    if (!store.Exists(FILE_NAME))
        return record;
    if (auto aside = store.MoveAside(FILE_NAME, "unreadable")) {
        Debug::LogError(fmt::format("the stored sign-in ({}) could not be read; it is kept as {} and this device "
                                    "signs in as a new one", FILE_NAME, *aside));
    } else {
        // Keeps a later MaybeUpdate from overwriting the file that could not be moved.
        record._writable = false;
        Debug::LogError(fmt::format("the stored sign-in ({}) could not be read nor moved aside; it is left as it is, "
                                    "this device signs in as a new one and its new sign-in is not kept", FILE_NAME));
    }
    return record;
}

// True only when the record was saved; false covers both "nothing to change" and "not saved".
bool DeviceIdentifierStorage::MaybeUpdate(const DeviceIdentifier& deviceIdentifier, std::string_view newToken)
{
    if (newToken.empty())
        return false;
    const std::string version(AppVersion());
    // A new client version alone is enough to rewrite the record.
    if (token == newToken && udidType == deviceIdentifier.GetUdidType() && udid == deviceIdentifier.GetUdid()
        && clientVersion == version)
        return false;
    token = std::string(newToken);
    udidType = deviceIdentifier.GetUdidType();
    udid = deviceIdentifier.GetUdid();
    clientVersion = version;
    deviceModel = engine::DeviceServices::Instance().DeviceModel();
    // A failed write is logged by the store; the new values stay in memory for this run.
    return _writable && FileSerializer<DeviceIdentifierStorage>().Save(FILE_NAME, *this);
}

bool DeviceIdentifierStorage::IsSameDevice() const
{
    // A record without a model cannot show a difference, so it counts as the same device.
    return deviceModel.empty() || deviceModel == engine::DeviceServices::Instance().DeviceModel();
}

void to_json(engine::Json& json, const DeviceIdentifierStorage& record)
{
    json = engine::Json{{"token", record.token}, {"udidType", record.udidType}, {"udid", record.udid},
        {"clientVersion", record.clientVersion}, {"deviceModel", record.deviceModel}};
}

void from_json(const engine::Json& json, DeviceIdentifierStorage& record)
{
    // Without this check the lenient reads below would turn a non-object into an empty record.
    if (!json.is_object())
        throw engine::CodecError("the login record is no JSON object");
    engine::ReadInto(json, "token", record.token);
    engine::ReadInto(json, "udidType", record.udidType);
    engine::ReadInto(json, "udid", record.udid);
    engine::ReadInto(json, "clientVersion", record.clientVersion);
    engine::ReadInto(json, "deviceModel", record.deviceModel);
}

} // namespace vorlApp::core
