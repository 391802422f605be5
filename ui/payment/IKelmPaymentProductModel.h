#pragma once

#include <optional>
#include <string>

#include "engine/platform/Time.h"
#include "models/payment/PaymentLabelType.h"

namespace vorlApp::models::payment {
class PaymentProductCollectionModel;
class PaymentProductWithBagsModel;
} // namespace vorlApp::models::payment

namespace scene::ui {

// One coin product as the shop shows and buys it: what the store says of it (the ids, the price
// text) joined with what the game server says (coins, bonus, label, the product's kind).
class IKelmPaymentProductModel {
public:
    virtual ~IKelmPaymentProductModel() = default;

    // The id the product is bought under.
    virtual std::string GetProductID() const = 0;
    // Its short id inside the store.
    virtual std::string GetStoreProductID() const = 0;
    virtual std::string GetLocalizedPrice() const = 0;
    // The name of the tile's background picture.
    virtual std::string GetIconID() const = 0;
    virtual int GetCoins() const = 0;
    // Extra coins in percent.
    virtual int GetBonus() const = 0;
    virtual vorlApp::models::payment::PaymentLabelType GetPaymentLabelType() const = 0;
    virtual std::optional<engine::DateTime> GetExpire() const = 0;
    virtual bool IsBagProduct() const = 0;
    virtual const vorlApp::models::payment::PaymentProductWithBagsModel* GetBagProduct() const = 0;
    virtual bool IsCollectionProduct() const = 0;
    virtual const vorlApp::models::payment::PaymentProductCollectionModel* GetCollectionProduct() const = 0;
};

} // namespace scene::ui
