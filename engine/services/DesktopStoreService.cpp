/*
 * Plays an app store from a script and keeps unconfirmed purchases in a file across runs.
 * Initialize builds the product list, gives the listener a controller and then offers it the
 * purchases still pending. A purchase made through the controller takes the next scripted outcome;
 * a paid one joins the pending list, is saved and is offered to the listener, and it leaves the
 * list when the listener answers Complete or confirms it later. Queued work holds weak references,
 * so it lapses once the service or the listener is gone.
 */
#include "engine/services/DesktopStoreService.h"

#include <chrono>
#include <functional>
#include <random>

#include <fmt/format.h>

#include "engine/async/MainThreadQueue.h"
#include "engine/codec/Base64.h"
#include "engine/codec/Digest.h"
#include "engine/codec/Json.h"
#include "engine/platform/Files.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {

// A paid purchase that has been neither completed nor confirmed. The receipt is unset when the
// script asks for a purchase without one.
struct Pending {
    std::string transactionID;
    std::string product;
    std::optional<std::string> receipt;
};

// Gives a store prefix and 64 random bits as 16 hex digits, padded with zeros: a draw of 255 for
// Google Play becomes "GPA.00000000000000ff". Stores other than Google Play and Amazon share the
// "APL" prefix.
std::string NewTransactionID(std::string_view store)
{
    static std::mt19937_64 random{std::random_device{}()};
    const char* prefix = store == IStoreService::GOOGLE_PLAY ? "GPA" : store == IStoreService::AMAZON_APPS ? "AMZ" : "APL";
    return fmt::format("{}.{:016x}", prefix, random());
}

} // namespace

// The store proper, which the service owns and which queued work and the controller reach through
// weak references. It has to be created as a shared_ptr: weak_from_this would otherwise be empty
// and paid purchases would never arrive.
struct DesktopStoreService::State : std::enable_shared_from_this<State> {
    Script script;
    std::filesystem::path file;
    MainThreadQueue* queue = nullptr;
    std::weak_ptr<IStoreListener> listener;
    std::vector<Product> products;
    std::vector<Pending> pending;
    // Index of the next scripted outcome. It moves forward and is not reset by Initialize, so an
    // entry is used once.
    std::size_t nextOutcome = 0;
    bool initialised = false;
    // Owned here while the controller points back weakly, so the two do not keep each other alive.
    std::shared_ptr<Controller> controller;

    void Deliver(std::function<void()> work)
    {
        if (queue)
            queue->Post(std::move(work));
        else
            work();
    }

    // Deferred work checks the clock once a frame until it is due.
    static void DeliverWhenDue(std::weak_ptr<State> weak, std::chrono::steady_clock::time_point due, std::function<void()> work)
    {
        auto state = weak.lock();
        if (!state)
            return;
        if (std::chrono::steady_clock::now() >= due) {
            work();
            return;
        }
        // The due time is passed on unchanged, so the wait does not grow with the number of
        // frames. The queue cannot be null here, because DeliverAfter starts this chain only when
        // there is one.
        state->queue->Post([weak, due, work = std::move(work)]() mutable { DeliverWhenDue(weak, due, std::move(work)); });
    }

    void DeliverAfter(double seconds, std::function<void()> work)
    {
        // Without a queue there is nothing to wait on, so the delay is dropped and the work runs
        // before the call returns.
        if (!queue || seconds <= 0) {
            Deliver(std::move(work));
            return;
        }
        const auto due = std::chrono::steady_clock::now()
            + std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(seconds));
        queue->Post([weak = weak_from_this(), due, work = std::move(work)]() mutable { DeliverWhenDue(weak, due, std::move(work)); });
    }

    const Product* Find(std::string_view id) const
    {
        for (const Product& product : products)
            if (product.definitionId == id)
                return &product;
        return nullptr;
    }

    void Load()
    {
        if (file.empty())
            return;
        auto text = ReadFile(file);
        if (!text)
            return;
        auto json = ParseJson(*text);
        if (!json || !json->is_array()) {
            Log::Error(fmt::format("store: the pending purchases in {} cannot be read; they are left as they are", file.string()));
            return;
        }
        for (const Json& entry : *json) {
            // The null default lets one is_string test catch both a missing member and one of the
            // wrong kind. Such entries are skipped and the rest still load.
            if (!entry.is_object() || !entry.value("transactionID", Json()).is_string() || !entry.value("product", Json()).is_string())
                continue;
            Pending purchase{entry["transactionID"].get<std::string>(), entry["product"].get<std::string>(), std::nullopt};
            if (auto receipt = entry.find("receipt"); receipt != entry.end() && receipt->is_string())
                purchase.receipt = receipt->get<std::string>();
            pending.push_back(std::move(purchase));
        }
    }

    void Save() const
    {
        if (file.empty())
            return;
        Json json = Json::array();
        // An unset receipt is written as null, which Load reads back as unset because it is no
        // string.
        for (const Pending& purchase : pending)
            json.push_back({{"transactionID", purchase.transactionID}, {"product", purchase.product},
                            {"receipt", purchase.receipt ? Json(*purchase.receipt) : Json()}});
        // The modes give access to the owner alone: 0700 for the folder, 0600 for the file with
        // the receipts.
        std::error_code error = EnsureDirectory(file.parent_path(), 0700);
        if (!error)
            error = WriteFileAtomic(file, Dump(json), 0600);
        if (error)
            Log::Error(fmt::format("store: the pending purchases cannot be kept in {} ({})", file.string(), error.message()));
    }

    // Builds the product the listener sees from the listing plus this purchase's transaction. A
    // purchase kept from an earlier run may name a product that is no longer listed; it is still
    // delivered, with its id but without store id or price.
    Product Purchased(const Pending& purchase) const
    {
        Product product;
        if (const Product* listed = Find(purchase.product))
            product = *listed;
        else
            product.definitionId = purchase.product;
        product.transactionID = purchase.transactionID;
        product.receipt = purchase.receipt;
        return product;
    }

    // Hands a pending purchase to the listener; "complete" ends it at once.
    void Offer(const std::string& transactionID)
    {
        // With the listener gone the purchase simply stays pending, and the next successful
        // Initialize offers it again.
        auto listening = listener.lock();
        if (!listening)
            return;
        for (const Pending& purchase : pending) {
            if (purchase.transactionID != transactionID)
                continue;
            Log::Info(fmt::format("store: delivers the purchase {} of {}", purchase.transactionID, purchase.product));
            // Any answer other than Complete leaves the purchase in the list until
            // ConfirmPendingPurchase names its transaction.
            if (listening->ProcessPurchase(Purchased(purchase)) == ProcessingResult::Complete)
                Finish(transactionID);
            // The loop must end here: Finish, or a listener that confirms or buys during
            // ProcessPurchase, may have changed the vector being walked.
            return;
        }
    }

    // Removes the purchase and saves at once, so that the next run does not offer it again.
    // Returns false when the transaction is not pending, for instance because it was confirmed
    // before.
    bool Finish(const std::string& transactionID)
    {
        for (auto it = pending.begin(); it != pending.end(); ++it)
            if (it->transactionID == transactionID) {
                Log::Info(fmt::format("store: the purchase {} of {} is confirmed", it->transactionID, it->product));
                pending.erase(it);
                Save();
                return true;
            }
        return false;
    }

    std::string SignedToken(const Json& content) const
    {
        const std::string body = Base64Encode(Dump(content));
        // The signature covers the Base64 text, not the JSON inside it, so a reader checks the
        // part before the dot as it stands and decodes it afterwards.
        return body + "." + Sign(script.signingKey, body);
    }

    // Wraps a store-specific payload in a common envelope. Payload is itself a string, so a reader
    // parses the envelope first and then the payload; for Google Play the "json" member inside is
    // a third level.
    std::string Receipt(const std::string& transactionID, const Product& product, const std::string& payload) const
    {
        std::string storePayload;
        const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch());
        if (script.store == GOOGLE_PLAY) {
            // Dumped once and used for both members below, because the signature has to match the
            // exact bytes of the string that is sent.
            const std::string data = Dump(Json{{"orderId", transactionID}, {"packageName", "com.kelm.brask"},
                {"productId", product.storeSpecificId}, {"purchaseTime", now.count()}, {"purchaseState", 0},
                {"developerPayload", payload}, {"purchaseToken", "token." + transactionID}});
            storePayload = Dump(Json{{"json", data}, {"signature", Sign(script.signingKey, data)}});
        } else if (script.store == AMAZON_APPS) {
            storePayload = Dump(Json{{"isSandbox", true}, {"userId", "desktop-amazon-user"},
                {"receiptId", SignedToken({{"transactionID", transactionID}, {"productId", product.storeSpecificId}})}});
        } else {
            storePayload = SignedToken({{"transactionID", transactionID}, {"productId", product.storeSpecificId},
                {"developerPayload", payload}});
        }
        return Dump(Json{{"Store", script.store}, {"TransactionID", transactionID}, {"Payload", storePayload}});
    }

    // Refuses the product as unavailable until initialisation has succeeded or when it is not
    // listed; such a call uses up no scripted outcome. Otherwise the outcome decides between a
    // failure report and a paid purchase, whose receipt is made now even if delivery comes later.
    void Purchase(const std::string& productId, const std::string& payload)
    {
        auto listening = listener.lock();
        const Product* listed = Find(productId);
        if (!listening || !initialised || !listed) {
            Log::Warning(fmt::format("store: no purchase of {}: the product is not on sale", productId));
            Product unknown;
            unknown.definitionId = productId;
            Deliver([weak = listener, unknown] {
                if (auto l = weak.lock())
                    l->OnPurchaseFailed(unknown, PurchaseFailureReason::ProductUnavailable);
            });
            return;
        }
        // Once the script runs out, a default Outcome applies. With two entries, the third
        // purchase is the first to get it.
        const Outcome outcome = nextOutcome < script.purchases.size() ? script.purchases[nextOutcome++] : Outcome{};
        // A copy, since another Initialize may rebuild the list before the queued answer runs.
        const Product product = *listed;
        auto fail = [this, product](PurchaseFailureReason reason) {
            Log::Info(fmt::format("store: the purchase of {} ends: {}", product.definitionId, ReasonName(reason)));
            Deliver([weak = listener, product, reason] {
                if (auto l = weak.lock())
                    l->OnPurchaseFailed(product, reason);
            });
        };
        // Cancelled and declined purchases end here with no transaction. The other kinds count as
        // paid and differ in their receipt or in the time of delivery.
        switch (outcome.kind) {
        case Outcome::Kind::Cancelled:
            return fail(PurchaseFailureReason::UserCancelled);
        case Outcome::Kind::Declined:
            return fail(PurchaseFailureReason::PaymentDeclined);
        default:
            break;
        }
        const std::string transactionID = NewTransactionID(script.store);
        Pending purchase{transactionID, product.definitionId, std::nullopt};
        if (outcome.kind == Outcome::Kind::NonJsonReceipt)
            purchase.receipt = "receipt of " + transactionID + " in a form no reader knows";
        else if (outcome.kind != Outcome::Kind::NoReceipt)
            purchase.receipt = Receipt(transactionID, product, payload);
        Log::Info(fmt::format("store: the purchase {} of {} is paid{}", transactionID, product.definitionId,
            outcome.kind == Outcome::Kind::Deferred ? fmt::format(", delivered in {} s", outcome.seconds) : ""));
        // The purchase joins the list on delivery, not on payment. Saving comes before the offer,
        // so a purchase the listener does not finish is already in the file for the next run.
        auto deliver = [weak = weak_from_this(), purchase] {
            auto state = weak.lock();
            if (!state)
                return;
            state->pending.push_back(purchase);
            state->Save();
            state->Offer(purchase.transactionID);
        };
        DeliverAfter(outcome.kind == Outcome::Kind::Deferred ? outcome.seconds : 0, std::move(deliver));
    }
};

// What the listener gets to work with. It may outlive the service: the product list is then empty
// and the other calls do nothing.
class DesktopStoreService::Controller final : public IStoreController {
public:
    explicit Controller(std::weak_ptr<State> state) : _state(std::move(state)) {}

    std::vector<Product> Products() const override
    {
        auto state = _state.lock();
        return state ? state->products : std::vector<Product>{};
    }
    void InitiatePurchase(const std::string& productId, const std::string& payload) override
    {
        if (auto state = _state.lock())
            state->Purchase(productId, payload);
    }
    void ConfirmPendingPurchase(const Product& product) override
    {
        auto state = _state.lock();
        // False from Finish means the transaction is unknown or already finished, which is logged
        // and changes nothing.
        if (state && !state->Finish(product.transactionID))
            Log::Warning(fmt::format("store: no pending purchase {} of {} to confirm", product.transactionID, product.definitionId));
    }

private:
    std::weak_ptr<State> _state;
};

DesktopStoreService::DesktopStoreService() : DesktopStoreService(Script{}, {}) {}

DesktopStoreService::DesktopStoreService(Script script, std::filesystem::path dataFolder, MainThreadQueue* queue)
    : _state(std::make_shared<State>())
{
    _state->script = std::move(script);
    if (!dataFolder.empty())
        _state->file = dataFolder / PENDING_FILE;
    _state->queue = queue;
    // Comes after the path is set, as Load returns at once without one. With no data folder,
    // pending purchases last only as long as this state.
    _state->Load();
}

DesktopStoreService::~DesktopStoreService() = default;

void DesktopStoreService::Initialize(std::vector<ProductDefinition> products, std::weak_ptr<IStoreListener> listener)
{
    // Neither listener callback is called in this case, so the game goes on waiting for its store.
    if (!_state->script.scripted) {
        Log::Info("store: there is no app store on this desktop (--services \"store\"); purchases wait for it");
        return;
    }
    _state->listener = std::move(listener);
    _state->Deliver([weak = std::weak_ptr<State>(_state), products = std::move(products)] {
        auto state = weak.lock();
        if (!state)
            return;
        auto listening = state->listener.lock();
        if (!listening)
            return;
        if (state->script.failure) {
            Log::Info(fmt::format("store: {} does not initialise: {}", state->script.store, ReasonName(*state->script.failure)));
            listening->OnInitializeFailed(*state->script.failure);
            return;
        }
        // Starting afresh lets a repeated Initialize replace the list instead of adding to it.
        state->products.clear();
        for (const ProductDefinition& definition : products) {
            Product product;
            product.definitionId = definition.id;
            auto id = definition.storeSpecificIds.find(state->script.store);
            // A product without an id for the scripted store is sold under its own id:
            // "coins.small" with an entry for another store alone keeps "coins.small".
            product.storeSpecificId = id != definition.storeSpecificIds.end() ? id->second : definition.id;
            auto price = state->script.prices.find(definition.id);
            product.localizedPriceString = price != state->script.prices.end() ? price->second : "0,99 €";
            state->products.push_back(std::move(product));
        }
        // Set before OnInitialized, so that a purchase the listener starts inside that callback is
        // accepted.
        state->initialised = true;
        if (!state->controller)
            state->controller = std::make_shared<Controller>(state);
        Log::Info(fmt::format("store: {} initialises with {} products, {} purchase(s) pending", state->script.store,
            state->products.size(), state->pending.size()));
        listening->OnInitialized(state->controller);
        // The ids are copied first because Offer can erase from the pending list while it is being
        // worked through. An id that has gone by its turn is passed over by Offer.
        std::vector<std::string> waiting;
        for (const Pending& purchase : state->pending)
            waiting.push_back(purchase.transactionID);
        for (const std::string& transactionID : waiting)
            state->Offer(transactionID);
    });
}

// Encodes the raw digest bytes of the HMAC-SHA256, not their hex form, so a checker has to compare
// against Base64 of the bytes.
std::string DesktopStoreService::Sign(const std::string& key, const std::string& data)
{
    const Sha256Digest digest = HmacSha256(key, data);
    return Base64Encode(std::string_view(reinterpret_cast<const char*>(digest.data()), digest.size()));
}

} // namespace engine
