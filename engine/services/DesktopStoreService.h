#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/services/IStoreService.h"

namespace engine {

class MainThreadQueue;

// An app store on a desktop, played from a script: which store the build sells through, whether
// it initialises (or the reason it fails), the price texts, and the outcomes of the next
// purchases in order (then every purchase completes). A completed purchase gets a transaction id
// and a receipt {"Store", "TransactionID", "Payload"} whose payload is signed with the script's
// test key, as the game server's stand-in checks it. Every unconfirmed purchase is kept in
// "store/pending-purchases.json" of the data folder, written before it is delivered, and delivered
// again after each initialisation, a restart's too; only its confirmation removes it. Without a
// script the store never answers its initialisation. The log names products and transaction ids,
// never receipts.
class DesktopStoreService final : public IStoreService {
public:
    struct Outcome {
        enum class Kind { Complete, Cancelled, Declined, Deferred, NoReceipt, NonJsonReceipt };
        Kind kind = Kind::Complete;
        // Deferred: seconds until the purchase completes.
        double seconds = 0;
    };
    struct Script {
        bool scripted = false;
        std::string store{GOOGLE_PLAY};
        // Set: the initialisation fails for this reason.
        std::optional<InitializationFailureReason> failure;
        // Definition id -> price text; a product without one costs "0,99 €".
        std::map<std::string, std::string, std::less<>> prices;
        std::vector<Outcome> purchases;
        // The key the payloads are signed with (HMAC-SHA256, base64).
        std::string signingKey;
    };

    static constexpr const char* PENDING_FILE = "store/pending-purchases.json";

    // Answers go through `queue` (the next frame); without one they are handed back at once. The
    // pending purchases live under `dataFolder`; an empty one keeps them in memory only.
    DesktopStoreService();
    DesktopStoreService(Script script, std::filesystem::path dataFolder, MainThreadQueue* queue = nullptr);
    ~DesktopStoreService() override;

    void Initialize(std::vector<ProductDefinition> products, std::weak_ptr<IStoreListener> listener) override;

    // The payload signature the store's verifier expects.
    static std::string Sign(const std::string& key, const std::string& data);

private:
    struct State;
    class Controller;

    std::shared_ptr<State> _state;
};

} // namespace engine
