#pragma once

#include <filesystem>
#include <memory>

#include "base/FileSerializer.h"
#include "engine/platform/DeviceServices.h"
#include "engine/platform/FakeDeviceServices.h"
#include "engine/platform/Preferences.h"
#include "engine/services/FakePushService.h"
#include "engine/services/IPushService.h"
#include "support/Statics.h"

namespace testing_support {

// What the whole client runs on in a test, for the life of the object: the statics of a fresh
// process, fake device and push services over `folder`, preferences in memory and the file store
// in "data" of the folder. Destroy the client's objects first; everything is put back afterwards.
class ClientEnvironment {
public:
    explicit ClientEnvironment(const std::filesystem::path& folder)
        : device(std::make_shared<engine::FakeDeviceServices>(folder))
        , push(std::make_shared<engine::FakePushService>())
    {
        ResetStatics();
        _previousDevice = engine::DeviceServices::SetInstance(device);
        _previousPush = engine::PushServices::SetInstance(push);
        engine::Preferences::SetInstance(std::make_shared<engine::Preferences>());
        vorlApp::core::FileSerializer<>::SetStoragePath(folder / "data");
    }
    ~ClientEnvironment()
    {
        ResetStatics();
        engine::DeviceServices::SetInstance(_previousDevice);
        engine::PushServices::SetInstance(_previousPush);
        engine::Preferences::SetInstance(std::make_shared<engine::Preferences>());
        vorlApp::core::FileSerializer<>::SetStoragePath({});
    }
    ClientEnvironment(const ClientEnvironment&) = delete;
    ClientEnvironment& operator=(const ClientEnvironment&) = delete;

    std::shared_ptr<engine::FakeDeviceServices> device;
    std::shared_ptr<engine::FakePushService> push;

private:
    std::shared_ptr<engine::IDeviceServices> _previousDevice;
    std::shared_ptr<engine::IPushService> _previousPush;
};

} // namespace testing_support
