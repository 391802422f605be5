#pragma once

#include <string>
#include <string_view>

namespace vorlApp::core {

class DeviceIdentifier;

// The login record: the token the server issued last, with the identity it was issued to.
class DeviceIdentifierStorageInterface {
public:
    virtual ~DeviceIdentifierStorageInterface() = default;

    // Takes the token of an "initApp" answer; true when the record was rewritten.
    virtual bool MaybeUpdate(const DeviceIdentifier& deviceIdentifier, std::string_view newToken) = 0;
    // Whether the record was written on this device (or does not say).
    virtual bool IsSameDevice() const = 0;
    // The stored token as it is (possibly empty).
    virtual std::string GetToken() const = 0;
};

} // namespace vorlApp::core
