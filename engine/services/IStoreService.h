#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// An app store's in-app purchasing as the game uses it: the products are registered with one id
// per store, the store initialises once with a listener, purchases start with a payload text and
// each completed purchase is delivered to the listener until it is confirmed; an unconfirmed one
// comes back after the next initialisation. Callbacks run on the main thread. Receipts are the
// buyer's proof of purchase: never log them.
class IStoreService {
public:
    enum class ProductType { Consumable };
    enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };
    enum class PurchaseFailureReason {
        PurchasingUnavailable,
        ExistingPurchasePending,
        ProductUnavailable,
        SignatureInvalid,
        UserCancelled,
        PaymentDeclined,
        DuplicateTransaction,
        Unknown,
    };
    // What the listener tells the store about a delivered purchase: done, or kept until confirmed.
    enum class ProcessingResult { Complete, Pending };

    // The stores a product can be registered with, by the names their receipts carry.
    static constexpr std::string_view GOOGLE_PLAY = "GooglePlay";
    static constexpr std::string_view AMAZON_APPS = "AmazonApps";
    static constexpr std::string_view APPLE_APP_STORE = "AppleAppStore";
    static constexpr std::string_view MAC_APP_STORE = "MacAppStore";

    struct ProductDefinition {
        std::string id;
        ProductType type = ProductType::Consumable;
        // Store name -> the product's id in that store.
        std::map<std::string, std::string, std::less<>> storeSpecificIds;
    };
    struct Product {
        std::string definitionId;
        // The id in the store this build sells through.
        std::string storeSpecificId;
        std::string localizedPriceString;
        // The purchase this product came with; empty for a listed product.
        std::string transactionID;
        std::optional<std::string> receipt;

        bool hasReceipt() const { return receipt.has_value(); }
    };

    // The handle an initialised store hands its listener.
    class IStoreController {
    public:
        virtual ~IStoreController() = default;
        virtual std::vector<Product> Products() const = 0;
        virtual void InitiatePurchase(const std::string& productId, const std::string& payload) = 0;
        // Ends the purchase of the product's transaction; any other pending purchase, of this
        // product too, stays. An unknown transaction does nothing.
        virtual void ConfirmPendingPurchase(const Product& product) = 0;
    };

    class IStoreListener {
    public:
        virtual ~IStoreListener() = default;
        virtual void OnInitialized(std::shared_ptr<IStoreController> controller) = 0;
        virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
        virtual ProcessingResult ProcessPurchase(const Product& purchased) = 0;
        virtual void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) = 0;
    };

    virtual ~IStoreService() = default;

    // Initialises the store of the running build with these products; the listener hears once
    // how it went (never, for a store that does not answer), then of every purchase. A listener
    // that is gone hears nothing.
    virtual void Initialize(std::vector<ProductDefinition> products, std::weak_ptr<IStoreListener> listener) = 0;

    static std::string_view ReasonName(InitializationFailureReason reason);
    static std::string_view ReasonName(PurchaseFailureReason reason);
};

// The process-wide store. Until the application installs one, a desktop store that never answers.
class StoreServices {
public:
    static IStoreService& Instance();
    // Replaces the process-wide store (tests install a fake); returns the previous one.
    static std::shared_ptr<IStoreService> SetInstance(std::shared_ptr<IStoreService> service);
};

} // namespace engine
