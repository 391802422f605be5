/*
 * Answers from plain fields: a test sets them, the code under test reads them through the
 * IDeviceServices methods, and the machine itself is not consulted. The defaults describe a
 * working, connected device, so a test changes just what it is about. No lock guards the fields,
 * so use from several threads needs ordering by the test. Code that goes through
 * DeviceServices::Instance() sees the fake only after it is installed with SetInstance.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/platform/DeviceServices.h"

namespace engine {

// Device services for tests: every answer is set by the test, and opened links and quit requests
// are recorded instead of acted on.
class FakeDeviceServices final : public IDeviceServices {
public:
    explicit FakeDeviceServices(std::filesystem::path dataFolder = {}) : _dataFolder(std::move(dataFolder)) {}

    NetworkReachability InternetReachability() const override { return _reachability; }
    std::filesystem::path PersistentDataPath() const override { return _dataFolder; }
    std::string SystemLanguage() const override { return _language; }
    std::string DeviceName() const override { return _deviceName; }
    std::string DeviceModel() const override { return _deviceModel; }
    int SystemMemorySize() const override { return _memory; }
    bool OpenUrl(std::string_view url) override;
    void Quit() override;
    void SetQuitHandler(std::function<void()> handler) override { _quitHandler = std::move(handler); }
    std::string StableDeviceId() const override { return _stableId; }

    void SetInternetReachability(NetworkReachability value) { _reachability = value; }
    void SetPersistentDataPath(std::filesystem::path value) { _dataFolder = std::move(value); }
    void SetSystemLanguage(std::string value) { _language = std::move(value); }
    void SetDeviceName(std::string value) { _deviceName = std::move(value); }
    void SetDeviceModel(std::string value) { _deviceModel = std::move(value); }
    void SetSystemMemorySize(int value) { _memory = value; }
    void SetStableDeviceId(std::string value) { _stableId = std::move(value); }
    // Whether OpenUrl reports success (the address is recorded either way).
    void SetOpenUrlResult(bool value) { _openUrlResult = value; }

    // Addresses in call order, including ones the desktop services would refuse, since the fake
    // does not check them. The reference also shows later calls and is valid as long as the fake
    // lives.
    const std::vector<std::string>& OpenedUrls() const { return _openedUrls; }
    // Counts requests whether or not a handler is set.
    int QuitCount() const { return _quitCount; }

private:
    NetworkReachability _reachability = NetworkReachability::ReachableViaLocalArea;
    std::filesystem::path _dataFolder;
    std::string _language = "en";
    std::string _deviceName = "test-host";
    std::string _deviceModel = "Test Model";
    int _memory = 4096;
    // Has the promised form of 32 lower-case hexadecimal digits.
    std::string _stableId = "0123456789abcdef0123456789abcdef";
    bool _openUrlResult = true;
    std::vector<std::string> _openedUrls;
    int _quitCount = 0;
    std::function<void()> _quitHandler;
};

} // namespace engine
