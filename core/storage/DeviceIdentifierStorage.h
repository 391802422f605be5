#pragma once

#include <string>

#include "core/storage/DeviceIdentifierStorageInterface.h"
#include "engine/codec/Json.h"

namespace vorlApp::core {

// The login record kept in "deviceIdentifier.data" of the file store, one JSON object of texts:
// "token", "udidType", "udid", "clientVersion", "deviceModel". A missing or unreadable file gives
// a record with all five empty.
//
// A record that is there but cannot be read (damaged, empty) may still be the only key to the
// player's account, so it is never overwritten: it is moved aside as
// "deviceIdentifier.data.unreadable-<time>" and one error says that the device starts as a new
// one. When it cannot be moved, it stays as it is and this run writes no record.
//
// NOTE: the token is a secret. It lives only in this file (the store keeps it readable by the
// user alone) and is never logged.
class DeviceIdentifierStorage final : public DeviceIdentifierStorageInterface {
public:
    static constexpr const char* FILE_NAME = "deviceIdentifier.data";

    // The record as the file holds it now.
    static DeviceIdentifierStorage Read();

    // Rewrites the record when the token, the identifier's kind or value, or the application's
    // version differ from what is stored; the device model alone never causes a rewrite. An empty
    // token (an answer that carried none) never replaces the stored one: false, nothing changes.
    // True only when the file was written.
    bool MaybeUpdate(const DeviceIdentifier& deviceIdentifier, std::string_view newToken) override;
    // True when no device model is stored, else when it equals the device's model exactly.
    bool IsSameDevice() const override;
    std::string GetToken() const override { return token; }

    std::string token;
    std::string udidType;
    std::string udid;
    std::string clientVersion;
    std::string deviceModel;

private:
    // False when an unreadable record could not be moved aside: it must not be overwritten.
    bool _writable = true;
};

void to_json(engine::Json& json, const DeviceIdentifierStorage& record);
void from_json(const engine::Json& json, DeviceIdentifierStorage& record);

} // namespace vorlApp::core
