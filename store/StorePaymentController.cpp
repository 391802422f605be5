/*
 * Sells the server's products through the platform's store and reports the receipts to the game
 * server. The first rules catalogue registers the products. The store then answers with
 * OnInitialized, after which payment changes rebuild the list from the products both sides know,
 * or with OnInitializeFailed, which leaves a reduced list and sends a diagnostic report. A
 * purchase starts in PurchaseProduct, comes back through ProcessPurchase and is confirmed at the
 * store only after the server has accepted its receipt.
 */
#include "store/StorePaymentController.h"

#include <fmt/format.h>

#include "base/Debug.h"
#include "core/App.h"
#include "core/actions/PaymentRequests.h"
#include "core/actions/ReportClientError.h"
#include "engine/codec/Json.h"
#include "engine/platform/Culture.h"
#include "engine/platform/Log.h"
#include "engine/services/IStoreService.h"
#include "models/Constants.h"
#include "models/Models.h"
#include "models/Payment.h"
#include "models/payment/AmazonReceipt.h"
#include "models/payment/GooglePlayReceipt.h"
#include "models/payment/PaymentProductCollectionModel.h"
#include "models/payment/PaymentProductWithBagsModel.h"
#include "base/FileSerializer.h"

namespace vorlApp::store {
namespace {

using models::payment::PaymentProductCollectionModel;
using models::payment::PaymentProductWithBagsModel;

// Keeps empty parts: "a.b..c" gives "a", "b", "" and "c". Text without the separator comes back as
// one part, so the result is never empty.
std::vector<std::string> Split(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t at = text.find(separator); at != std::string::npos; at = text.find(separator, start)) {
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    parts.push_back(text.substr(start));
    return parts;
}

// The member as text, or none when it is missing or no text.
std::optional<std::string> TextMember(const engine::Json& json, const char* key)
{
    auto it = json.find(key);
    // The type check keeps get from being asked for a string when the member is a number or an
    // object.
    if (it == json.end() || !it->is_string())
        return std::nullopt;
    return it->get<std::string>();
}

// Gives none for text that does not parse, for JSON that is not an object and when from_json
// throws, so callers have a single case to test. The unqualified from_json is looked up by the
// receipt's type, so a new receipt type needs its own overload.
template<class Receipt>
std::optional<Receipt> ReadPayload(const std::string& payload)
{
    auto json = engine::ParseJson(payload);
    if (!json || !json->is_object())
        return std::nullopt;
    Receipt receipt;
    try {
        from_json(*json, receipt);
    } catch (const std::exception&) {
        return std::nullopt;
    }
    return receipt;
}

} // namespace

std::string StorePaymentController::StorePaymentProduct::GetProductID() const
{
    // A fallback product has no store record and goes by the server's ID.
    return _product ? _product->definitionId : _paymentProduct->productID;
}

std::string StorePaymentController::StorePaymentProduct::GetStoreProductID() const
{
    if (!_product)
        return _paymentProduct->productID;
    // Takes the fourth part between dots: "a.b.c.coins5" gives "coins5", while "a.b.coins5" has
    // only three parts and falls back to the server's ID. This fits the IDs made in
    // ProductDefinitions as long as the bundle ID has three parts. For the starter product the
    // result can be the store's own name, such as "starterIOS", and so differ from GetProductID.
    std::vector<std::string> parts = Split(_product->storeSpecificId, '.');
    return parts.size() > 3 ? parts[3] : _paymentProduct->productID;
}

std::string StorePaymentController::StorePaymentProduct::GetLocalizedPrice() const
{
    return _product ? _product->localizedPriceString : std::string();
}

const PaymentProductWithBagsModel* StorePaymentController::StorePaymentProduct::GetBagProduct() const
{
    return dynamic_cast<const PaymentProductWithBagsModel*>(_paymentProduct.get());
}

const PaymentProductCollectionModel* StorePaymentController::StorePaymentProduct::GetCollectionProduct() const
{
    return dynamic_cast<const PaymentProductCollectionModel*>(_paymentProduct.get());
}

StorePaymentController::StorePaymentController(engine::Component& host) : _host(&host) {}

std::shared_ptr<StorePaymentController> StorePaymentController::Create(engine::Component& host)
{
    // The subscription is made here and not in the constructor because RegisterProducts calls
    // weak_from_this, which yields an empty pointer until a shared_ptr owns the object.
    std::shared_ptr<StorePaymentController> controller(new StorePaymentController(host));
    // A catalogue that is there already registers the products at once.
    controller->_rulesChanged = models::Constants::Changed.Add([raw = controller.get()] { raw->RegisterProducts(); });
    // If Add has already registered the products, RegisterProducts ran its Reset before the
    // subscription was assigned, so the one just stored has to be dropped here.
    if (controller->_registered)
        controller->_rulesChanged.Reset();
    return controller;
}

std::vector<StorePaymentController::Store::ProductDefinition> StorePaymentController::ProductDefinitions(
    const std::vector<models::constants::PaymentItem>& items)
{
    std::vector<Store::ProductDefinition> definitions;
    for (const models::constants::PaymentItem& item : items) {
        const std::string& p = item.productID;
        // A store ID is the bundle ID, a dot and the product ID. Only "starter" is named
        // differently: "starterAmazon" for Amazon and "starterIOS" for the iOS store, while the
        // Mac and Google Play stores keep "starter". The definition's own id stays the plain
        // product ID, which RebuildProducts later matches against the server's.
        const bool starter = p == "starter";
        Store::ProductDefinition definition;
        definition.id = p;
        definition.type = Store::ProductType::Consumable;
        definition.storeSpecificIds = {
            {std::string(Store::MAC_APP_STORE), std::string(MAC_BUNDLE_ID) + "." + p},
            {std::string(Store::GOOGLE_PLAY), std::string(GOOGLE_BUNDLE_ID) + "." + p},
            {std::string(Store::AMAZON_APPS), std::string(AMAZON_BUNDLE_ID) + "." + (starter ? "starterAmazon" : p)},
            {std::string(Store::APPLE_APP_STORE), std::string(IOS_BUNDLE_ID) + "." + (starter ? "starterIOS" : p)},
        };
        definitions.push_back(std::move(definition));
    }
    return definitions;
}

void StorePaymentController::RegisterProducts()
{
    auto rules = models::Models::con();
    // Without rules nothing is marked as registered, so a later catalogue still gets its turn.
    if (_registered || !rules)
        return;
    // Only the first catalogue registers; the store is initialised once.
    _registered = true;
    _rulesChanged.Reset();
    // The store is handed a weak pointer, so registering does not by itself make it an owner of
    // this controller.
    engine::StoreServices::Instance().Initialize(ProductDefinitions(rules->paymentItems), weak_from_this());
}

void StorePaymentController::OnInitialized(std::shared_ptr<Store::IStoreController> controller)
{
    _controller = std::move(controller);
    if (App* app = App::instance())
        app->SetupCulture(true);
    // Subscribed only now that _controller is set, as RebuildProducts returns without doing
    // anything until then.
    _paymentChanged = models::Payment::Changed.Add([this] { RebuildProducts(); });
}

void StorePaymentController::RebuildProducts()
{
    auto payment = models::Models::payment();
    if (!payment || !_controller)
        return;
    // The list keeps the server's order and holds only products the store knows too; the first
    // store product with the same ID wins. Without payment data or a store controller the previous
    // list is left as it is.
    const std::vector<Store::Product> storeProducts = _controller->Products();
    Products products;
    for (const auto& serverProduct : payment->products) {
        for (const Store::Product& storeProduct : storeProducts) {
            if (storeProduct.definitionId == serverProduct->productID) {
                products.push_back(std::make_shared<StorePaymentProduct>(storeProduct, serverProduct));
                break;
            }
        }
    }
    _products = std::move(products);
}

// Without a store there are no prices, so only the collections the player has already bought are
// listed, each without a store product and thus with an empty price. The list is stored even when
// it is empty or no payment data is there, which sets _products in every case.
void StorePaymentController::UseFallbackProducts()
{
    Products products;
    if (auto payment = models::Models::payment())
        for (const auto& serverProduct : payment->products)
            if (auto* collection = dynamic_cast<const PaymentProductCollectionModel*>(serverProduct.get()); collection && collection->IsBought())
                products.push_back(std::make_shared<StorePaymentProduct>(std::nullopt, serverProduct));
    _products = std::move(products);
}

void StorePaymentController::OnInitializeFailed(Store::InitializationFailureReason reason)
{
    const std::string name(Store::ReasonName(reason));
    core::Debug::LogError("the store could not be initialised: " + name);
    UseFallbackProducts();

    std::vector<std::pair<std::string, std::string>> report{{"StorePurchasingFailed", name}};
    // Whether the persistent data folder can be written at all; the probe does not stay.
    const std::filesystem::path folder = core::FileSerializer<>::StoragePath();
    const std::filesystem::path probe = folder / "readWriteTest";
    bool writable = false;
    {
        // The error_code overloads keep the file system calls from throwing. A folder that cannot
        // be created needs no check of its own, since fopen then fails and its errno goes into the
        // report.
        std::error_code error;
        std::filesystem::create_directories(folder, error);
        std::FILE* file = std::fopen(probe.c_str(), "w");
        if (file) {
            writable = true;
            std::fclose(file);
            std::filesystem::remove(probe, error);
        } else {
            report.emplace_back("IOException", std::error_code(errno, std::generic_category()).message());
        }
    }
    report.emplace_back("PersistentDataPath", folder.string());
    report.emplace_back("ReadWriteAccess", writable ? "true" : "false");
    std::make_shared<core::actions::ReportClientError>(report)->Run();
}

// Builds the JSON text that goes along with a purchase. An offer ID of 0 stands for no active
// offer. The time is the server's clock in UTC, but written in the current culture's formats, so
// its layout can differ from player to player.
std::string StorePaymentController::Payload()
{
    auto payment = models::Models::payment();
    const int offerID = payment && payment->HasActiveOffer() ? payment->offer.offerID : 0;
    const engine::Culture& culture = engine::Culture::Current();
    const engine::DateTime now = App::ServerNow();
    const std::string clickTime = culture.FormatDate(now, engine::Culture::DateStyle::ShortDate, engine::TimeZoneChoice::Utc)
        + " " + culture.FormatDate(now, engine::Culture::DateStyle::LongTime, engine::TimeZoneChoice::Utc);
    engine::Json payload = engine::Json::object();
    payload["paymentOfferID"] = offerID;
    payload["clickTime"] = clickTime;
    return engine::Dump(payload);
}

void StorePaymentController::PurchaseProduct(const Product& product)
{
    engine::Component* host = _host.Get();
    if (!product || !host)
        return;
    // Only the product ID is captured, and Payload is called when the work runs. If the store has
    // to be waited for, the offer and the time are therefore those of the moment the purchase
    // starts and not of the call.
    _storeReady.Run(*host, [this, productID = product->GetProductID()] {
        engine::Log::Info(fmt::format("payment: buys {} in the store", productID));
        _controller->InitiatePurchase(productID, Payload());
    });
}

engine::Promise<StorePaymentController::Products> StorePaymentController::GetProducts()
{
    engine::Promise<Products> products;
    // The promise is captured by copy and the lambda is mutable, because Resolve is called on that
    // copy while the caller holds the returned one.
    if (engine::Component* host = _host.Get())
        _productsReady.Run(*host, [this, products]() mutable { products.Resolve(*_products); });
    return products;
}

// Returns true once the receipt is on its way to the server, not once it is accepted; each false
// return leaves the purchase unconfirmed. The receipt is a JSON object with the texts "Store" and
// "Payload". For Google Play and Amazon the payload is JSON again and is read a second time, while
// for the two Apple stores it is passed on as it is.
bool StorePaymentController::Report(const Store::Product& purchased)
{
    const std::string what = fmt::format("the purchase {} of {}", purchased.transactionID, purchased.definitionId);
    if (!purchased.hasReceipt()) {
        core::Debug::LogWarning(what + " has no receipt; it stays pending");
        return false;
    }
    auto receipt = engine::ParseJson(*purchased.receipt);
    if (!receipt || !receipt->is_object()) {
        core::Debug::LogError(what + " has a receipt that is not JSON; it stays pending");
        return false;
    }
    const std::optional<std::string> store = TextMember(*receipt, "Store");
    if (!store) {
        core::Debug::LogError(what + " has a receipt without its store; it stays pending");
        return false;
    }
    const std::string payload = TextMember(*receipt, "Payload").value_or("");
    const std::weak_ptr<StorePaymentController> weak = weak_from_this();
    // Only the transaction whose receipt the server accepted is confirmed.
    auto confirm = [weak, purchased](const core::actions::DefaultResult&) {
        // The answer may come after the controller is gone; the purchase is then not confirmed
        // here and stays pending. The purchase is captured by copy because the reference may not
        // last until the answer.
        auto self = weak.lock();
        if (self && self->_controller)
            self->_controller->ConfirmPendingPurchase(purchased);
    };
    if (*store == Store::MAC_APP_STORE || *store == Store::APPLE_APP_STORE) {
        std::make_shared<core::actions::PayApplePayment>(payload)->Run(confirm);
    } else if (*store == Store::GOOGLE_PLAY) {
        // A payload that cannot be read ends the report before any request is made, so no
        // confirmation can follow.
        auto google = ReadPayload<models::payment::GooglePlayReceipt>(payload);
        if (!google) {
            core::Debug::LogError(what + " has a Google Play payload that is not JSON; it stays pending");
            return false;
        }
        std::make_shared<core::actions::PayGooglePayment>(google->json, google->signature)->Run(confirm);
    } else if (*store == Store::AMAZON_APPS) {
        auto amazon = ReadPayload<models::payment::AmazonReceipt>(payload);
        if (!amazon) {
            core::Debug::LogError(what + " has an Amazon payload that is not JSON; it stays pending");
            return false;
        }
        std::make_shared<core::actions::PayAmazonPayment>(amazon->userId, amazon->receiptId)->Run(confirm);
    } else {
        // A new store needs its own branch above, with a request that is run with `confirm`;
        // otherwise its purchases end here.
        core::Debug::LogError(what + " comes from a store the client does not know; it stays pending");
        return false;
    }
    engine::Log::Info(fmt::format("payment: reports {} of {} from {} to the server", purchased.transactionID,
        purchased.definitionId, *store));
    return true;
}

StorePaymentController::Store::ProcessingResult StorePaymentController::ProcessPurchase(const Store::Product& purchased)
{
    // The result is not needed, as a sent and an unsent receipt are both answered with Pending.
    // Answering that the purchase is complete would close it at the store before the server has
    // seen the receipt.
    Report(purchased);
    // Done at the store only through the confirmation after the server's answer.
    return Store::ProcessingResult::Pending;
}

void StorePaymentController::OnPurchaseFailed(const Store::Product& product, Store::PurchaseFailureReason reason)
{
    // Logging is enough here, since PurchaseProduct sets no state in this class that would have to
    // be undone.
    core::Debug::LogError("couldn't purchase " + product.definitionId + " because of '" + std::string(Store::ReasonName(reason)) + "'");
}

} // namespace vorlApp::store
