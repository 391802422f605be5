#pragma once

#include "support/PageFixture.h"

#include "engine/codec/Json.h"
#include "engine/services/FakeStoreService.h"
#include "engine/services/IStoreService.h"
#include "models/Payment.h"
#include "core/UserInterface.h"
#include "store/StoreRegistration.h"
#include "ui/GameUi.h"

#include <memory>
#include <optional>
#include <string>

namespace storetest {

using vorlApp::models::Models;
using worldtest::ReadFixture;

// Hosts the payment controllers' per-frame waits, as the scene root does.
class Host final : public engine::Component {};

// The page fixture with the store layer registered, a fake app store and the stand-in's payment
// model in the hub.
class StoreTest : public worldtest::PageTest {
protected:
    using Store = engine::IStoreService;

    StoreTest()
        : PageTest([] {
              // The UI's gate for the timers and the dialog, as the executable installs it.
              vorlApp::core::UserInterface::Registry().Install("test", std::make_shared<scene::ui::GameUi>());
              vorlApp::store::Register();
          })
    {
        _previousStore = engine::StoreServices::SetInstance(store);
        ApplyPayment();
    }
    ~StoreTest() override { engine::StoreServices::SetInstance(_previousStore); }

    // The fixture's payment model as the edit changes it, newer than the one in the hub.
    void ApplyPayment(const Edit& edit = {})
    {
        engine::Json json = Edited("payment", edit);
        json["version"] = ++_paymentVersion;
        Models::Apply({.payment = worldtest::Decode<vorlApp::models::Payment>(json)}, Models::ApplyOrder::Push);
    }

    // A receipt as the stores write it.
    static std::string Receipt(std::string_view storeName, const std::string& payload, const std::string& transactionID = "T-1")
    {
        return engine::Dump(engine::Json{{"Store", storeName}, {"TransactionID", transactionID}, {"Payload", payload}});
    }
    static std::string GooglePayload(const std::string& data, const std::string& signature)
    {
        return engine::Dump(engine::Json{{"json", data}, {"signature", signature}});
    }

    std::shared_ptr<engine::FakeStoreService> store = std::make_shared<engine::FakeStoreService>();
    Host& host = engine::GameObject::Create("Host").AddComponent<Host>();

private:
    std::shared_ptr<engine::IStoreService> _previousStore;
    int _paymentVersion = 100;
};

} // namespace storetest
