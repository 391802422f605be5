/*
 * Plays an app store in which the test decides every outcome. Initialize records the products and
 * keeps a weak listener; CompleteInit turns the latest registration into listed products and hands
 * the listener the controller. Purchases and confirmations made through that controller are only
 * recorded, so the test follows up with Deliver or FailPurchase itself. Once the listener is gone,
 * nothing is reported to it.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/services/IStoreService.h"

namespace engine {

// A store for tests: it records the products registered, the purchases started and the
// confirmations, and initialises and delivers purchases when the test says so.
class FakeStoreService final : public IStoreService {
public:
    struct PurchaseCall {
        std::string productId;
        std::string payload;
    };

    std::vector<std::vector<ProductDefinition>> initializations;
    std::vector<PurchaseCall> purchases;
    // Transaction ids, in the order confirmed.
    std::vector<std::string> confirmations;

    void Initialize(std::vector<ProductDefinition> products, std::weak_ptr<IStoreListener> listener) override
    {
        initializations.push_back(std::move(products));
        _listener = std::move(listener);
    }

    // Initialises with the registered products, each sold in `store` at `price`.
    void CompleteInit(const std::string& store, const std::string& price = "1,99 €")
    {
        _controller->products.clear();
        for (const ProductDefinition& definition : initializations.back()) {
            Product product;
            product.definitionId = definition.id;
            auto id = definition.storeSpecificIds.find(store);
            // Without an id for this store the definition's own id serves: a product "gems" with
            // no entry for the store is listed as "gems".
            product.storeSpecificId = id != definition.storeSpecificIds.end() ? id->second : definition.id;
            product.localizedPriceString = price;
            _controller->products.push_back(std::move(product));
        }
        if (auto listener = _listener.lock())
            listener->OnInitialized(_controller);
    }
    void FailInit(InitializationFailureReason reason)
    {
        if (auto listener = _listener.lock())
            listener->OnInitializeFailed(reason);
    }
    // Delivers a purchase of a listed product (or of an unlisted id) with this receipt.
    ProcessingResult Deliver(const std::string& productId, const std::string& transactionID, std::optional<std::string> receipt)
    {
        // An unlisted id yields a product with no store id and no price, which lets a test deliver
        // something the game never registered.
        Product product;
        product.definitionId = productId;
        for (const Product& listed : _controller->products)
            if (listed.definitionId == productId)
                product = listed;
        // Set after the lookup, because copying the listed product replaces the whole object,
        // these two fields included.
        product.transactionID = transactionID;
        product.receipt = std::move(receipt);
        auto listener = _listener.lock();
        // With no listener the purchase counts as unconfirmed. Nothing is stored either way, so a
        // test plays a redelivery by calling Deliver again with the same transaction id.
        return listener ? listener->ProcessPurchase(product) : ProcessingResult::Pending;
    }
    void FailPurchase(const std::string& productId, PurchaseFailureReason reason)
    {
        // Carries the definition id alone, even for a listed product; price and store id stay
        // empty.
        Product product;
        product.definitionId = productId;
        if (auto listener = _listener.lock())
            listener->OnPurchaseFailed(product, reason);
    }

private:
    class Controller final : public IStoreController {
    public:
        explicit Controller(FakeStoreService& owner) : _owner(owner) {}
        std::vector<Product> Products() const override { return products; }
        void InitiatePurchase(const std::string& productId, const std::string& payload) override
        {
            _owner.purchases.push_back({productId, payload});
        }
        // Records every call, including repeated or unknown transaction ids, so a test can detect
        // a double confirmation.
        void ConfirmPendingPurchase(const Product& product) override { _owner.confirmations.push_back(product.transactionID); }

        std::vector<Product> products;

    private:
        // A plain reference: the listener may share ownership of the controller, but the fake must
        // outlive any purchase or confirmation made through it.
        FakeStoreService& _owner;
    };

    std::weak_ptr<IStoreListener> _listener;
    std::shared_ptr<Controller> _controller = std::make_shared<Controller>(*this);
};

} // namespace engine
