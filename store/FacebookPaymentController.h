#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/scene/WeakRef.h"
#include "models/ChangeSubscription.h"
#include "models/constants/PaymentItem.h"
#include "models/payment/PaymentProductModel.h"
#include "store/FrameWait.h"
#include "ui/payment/IPaymentController.h"

namespace vorlApp::store {

// Buys coins through Facebook's canvas payment dialog, against the product pages of the payment
// web server, which tells the game server; the client hears of the purchase only through the
// server's models. Prices come from the rules catalogue's price list in the player's payment
// currency: Facebook's, or the user model's when Facebook does not tell it. Main thread only.
class FacebookPaymentController final : public scene::ui::IPaymentController,
                                        public std::enable_shared_from_this<FacebookPaymentController> {
public:
    class FacebookPaymentProduct final : public scene::ui::IKelmPaymentProductModel {
    public:
        FacebookPaymentProduct(std::shared_ptr<const models::payment::PaymentProductModel> paymentProduct,
            models::constants::PaymentItem paymentItem, std::string userCurrency)
            : _paymentProduct(std::move(paymentProduct)), _paymentItem(std::move(paymentItem)), _userCurrency(std::move(userCurrency))
        {
        }

        std::string GetProductID() const override { return _paymentProduct->productID; }
        std::string GetStoreProductID() const override { return _paymentProduct->productID; }
        std::string GetLocalizedPrice() const override { return _paymentItem.GetPriceByCurrency(_userCurrency); }
        std::string GetIconID() const override { return _paymentProduct->iconID; }
        int GetCoins() const override { return _paymentProduct->coins; }
        int GetBonus() const override { return _paymentProduct->bonus; }
        models::payment::PaymentLabelType GetPaymentLabelType() const override { return _paymentProduct->label; }
        std::optional<engine::DateTime> GetExpire() const override { return _paymentProduct->dtExpire; }
        bool IsBagProduct() const override { return GetBagProduct() != nullptr; }
        const models::payment::PaymentProductWithBagsModel* GetBagProduct() const override;
        bool IsCollectionProduct() const override { return GetCollectionProduct() != nullptr; }
        const models::payment::PaymentProductCollectionModel* GetCollectionProduct() const override;

    private:
        std::shared_ptr<const models::payment::PaymentProductModel> _paymentProduct;
        models::constants::PaymentItem _paymentItem;
        std::string _userCurrency;
    };

    // Asks Facebook for the player's currency; `host` runs the per-frame waits.
    static std::shared_ptr<FacebookPaymentController> Create(engine::Component& host);

    void PurchaseProduct(const Product& product) override;
    engine::Promise<Products> GetProducts() override;

    // The product page's address: the payment base (without a doubled "/") + "/fbProductApp.php"
    // with "gameID", "userID", "offerID", "currency" and "product", each value URL-escaped.
    std::string ProductUrl(const scene::ui::IKelmPaymentProductModel& product) const;

private:
    explicit FacebookPaymentController(engine::Component& host) : _host(&host) {}

    void OnCurrency(std::string currency);
    void OnCurrencyFailed();
    void RebuildProducts();

    engine::WeakRef<engine::Component> _host;
    std::optional<Products> _products;
    std::optional<std::string> _userCurrency;
    bool _initialized = false;
    bool _currencyFailed = false;
    FrameWait _productsReady{[this] { return (_initialized || _currencyFailed) && _products.has_value(); }};
    models::ChangeSubscription _paymentChanged;
    models::ChangeSubscription _userChanged;
};

} // namespace vorlApp::store
