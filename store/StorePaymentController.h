#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/WeakRef.h"
#include "engine/services/IStoreService.h"
#include "models/ChangeSubscription.h"
#include "models/constants/PaymentItem.h"
#include "models/payment/PaymentProductModel.h"
#include "store/FrameWait.h"
#include "ui/payment/IPaymentController.h"

namespace vorlApp::store {

// Buys coins through the app store of the build. The first rules catalogue registers its price
// list as consumable store products under each store's ids; once the store has initialised, the
// store's products joined with the server's payment products are what the shop shows. Every
// purchase the store completes goes to the game server for verification ("payGooglePayment",
// "payAmazonPayment", "payApplePayment") and is confirmed to the store only when the server
// accepted that receipt: the client never grants coins, and a purchase whose verification fails
// stays pending at the store and comes back. Main thread only.
class StorePaymentController final : public scene::ui::IPaymentController,
                                     public engine::IStoreService::IStoreListener,
                                     public std::enable_shared_from_this<StorePaymentController> {
public:
    using Store = engine::IStoreService;

    static constexpr const char* MAC_BUNDLE_ID = "com.kelm.braskMac";
    static constexpr const char* GOOGLE_BUNDLE_ID = "com.kelm.brask";
    static constexpr const char* AMAZON_BUNDLE_ID = "com.kelm.brask";
    static constexpr const char* IOS_BUNDLE_ID = "com.kelm.brask";

    // One coin product: the store's (none after a failed initialisation) and the server's.
    class StorePaymentProduct final : public scene::ui::IKelmPaymentProductModel {
    public:
        StorePaymentProduct(std::optional<Store::Product> product,
            std::shared_ptr<const models::payment::PaymentProductModel> paymentProduct)
            : _product(std::move(product)), _paymentProduct(std::move(paymentProduct))
        {
        }

        std::string GetProductID() const override;
        std::string GetStoreProductID() const override;
        std::string GetLocalizedPrice() const override;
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
        std::optional<Store::Product> _product;
        std::shared_ptr<const models::payment::PaymentProductModel> _paymentProduct;
    };

    // Starts listening for the rules catalogue; `host` runs the per-frame waits.
    static std::shared_ptr<StorePaymentController> Create(engine::Component& host);

    void PurchaseProduct(const Product& product) override;
    engine::Promise<Products> GetProducts() override;

    void OnInitialized(std::shared_ptr<Store::IStoreController> controller) override;
    void OnInitializeFailed(Store::InitializationFailureReason reason) override;
    Store::ProcessingResult ProcessPurchase(const Store::Product& purchased) override;
    void OnPurchaseFailed(const Store::Product& product, Store::PurchaseFailureReason reason) override;

    // The store products of a price list, in its order, with the ids of each store.
    static std::vector<Store::ProductDefinition> ProductDefinitions(const std::vector<models::constants::PaymentItem>& items);
    // {"paymentOfferID": the running offer's id or 0, "clickTime": the server time in the
    // current culture's short date and long time}.
    static std::string Payload();

private:
    explicit StorePaymentController(engine::Component& host);

    void RegisterProducts();
    void RebuildProducts();
    void UseFallbackProducts();
    // Sends the receipt's request; false when the receipt cannot be reported.
    bool Report(const Store::Product& purchased);

    engine::WeakRef<engine::Component> _host;
    std::shared_ptr<Store::IStoreController> _controller;
    std::optional<Products> _products;
    FrameWait _productsReady{[this] { return _products.has_value(); }};
    FrameWait _storeReady{[this] { return _controller != nullptr; }};
    bool _registered = false;
    models::ChangeSubscription _rulesChanged;
    models::ChangeSubscription _paymentChanged;
};

} // namespace vorlApp::store
