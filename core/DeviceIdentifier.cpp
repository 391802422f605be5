/*
 * Derives the device's identifier from the first source that yields a text: the telephony id, the
 * Android id, the network address file, then a random number. Get records which source won, hashes
 * its text with MD5 and joins both with the storage it has just read. From then on GetToken and
 * MaybeUpdate work through that storage, while type and hash stay as Get determined them.
 */
#include "core/DeviceIdentifier.h"

#include <algorithm>
#include <fstream>
#include <random>

#include "base/Errors.h"
#include "core/storage/DeviceIdentifierStorage.h"
#include "engine/codec/Digest.h"
#include "engine/platform/Culture.h"
#include "engine/platform/DeviceServices.h"

namespace vorlApp::core {
namespace {

// Any failure to read gives nothing, and the next source is tried.
std::string FirstLineWithoutColons(const std::filesystem::path& file)
{
    std::ifstream in(file);
    std::string line;
    if (!in || !std::getline(in, line))
        return {};
    // A line "02:00:00:aa:bb:cc" becomes "020000aabbcc", so the hash does not depend on the
    // separators.
    line.erase(std::remove(line.begin(), line.end(), ':'), line.end());
    return line;
}

// An unset source and one that throws both count as empty, so a failing platform call moves Get on
// to its next source instead of ending it.
std::string Ask(const std::function<std::string()>& source)
{
    if (!source)
        return {};
    try {
        return source();
    } catch (...) {
        return {};
    }
}

} // namespace

std::string_view DeviceIdentifier::UdidTypeName(UdidType type)
{
    switch (type) {
    case UdidType::OWN_DEVICE_ID: return "ownDeviceID";
    case UdidType::OWN_ANDROID_ID: return "ownAndroidID";
    case UdidType::OWN_MAC: return "ownMac";
    case UdidType::OWN_RANDOM: return "ownRandom";
    }
    return "ownRandom";
}

DeviceIdentifier::Sources DeviceIdentifier::DefaultSources()
{
    Sources sources;
    sources.androidId = [] { return engine::DeviceServices::Instance().StableDeviceId(); };
    sources.random = [] {
        std::random_device seed;
        std::mt19937_64 generator(seed());
        return std::uniform_real_distribution<double>(0.0, 1.0)(generator);
    };
    return sources;
}

DeviceIdentifier DeviceIdentifier::Get()
{
    return Get(DefaultSources());
}

DeviceIdentifier DeviceIdentifier::Get(const Sources& sources)
{
    UdidType type = UdidType::OWN_DEVICE_ID;
    std::string text = Ask(sources.telephonyDeviceId);
    if (text.empty()) {
        type = UdidType::OWN_ANDROID_ID;
        text = Ask(sources.androidId);
    }
    if (text.empty()) {
        type = UdidType::OWN_MAC;
        text = FirstLineWithoutColons(sources.networkAddressFile);
    }
    if (text.empty()) {
        type = UdidType::OWN_RANDOM;
        const double number = sources.random ? sources.random() : 0.0;
        // The fixed culture keeps the decimal sign a point whatever culture the thread has at that
        // moment. This last source also has to supply some text, since GetMd5Hash throws on an
        // empty one.
        text = engine::Culture::Get("en-US").FormatNumber(number, "G");
    }
    auto storage = std::make_shared<DeviceIdentifierStorage>(DeviceIdentifierStorage::Read());
    return DeviceIdentifier(type, GetMd5Hash(text), std::move(storage));
}

std::string DeviceIdentifier::GetMd5Hash(std::string_view input)
{
    if (input.empty())
        throw ArgumentException("input string is empty");
    return engine::Md5Hex(input);
}

DeviceIdentifier::DeviceIdentifier(UdidType udidType, std::string udid,
    std::shared_ptr<DeviceIdentifierStorageInterface> storage)
    : _udidType(udidType), _udid(std::move(udid)), _storage(std::move(storage))
{
}

std::string DeviceIdentifier::GetToken() const
{
    // The stored token is handed out only while the storage reports the same device; otherwise the
    // caller gets an empty text, not an error.
    if (!_storage->IsSameDevice())
        return {};
    return _storage->GetToken();
}

bool DeviceIdentifier::MaybeUpdate(std::string_view newToken)
{
    return _storage->MaybeUpdate(*this, newToken);
}

} // namespace vorlApp::core
