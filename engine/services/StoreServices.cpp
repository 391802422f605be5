/*
 * Names the store's failure reasons as text and keeps the process-wide store in a function-local
 * static, created on first use.
 */
#include "engine/services/IStoreService.h"

#include "engine/services/DesktopStoreService.h"

namespace engine {
namespace {

std::shared_ptr<IStoreService>& Slot()
{
    static std::shared_ptr<IStoreService> service = std::make_shared<DesktopStoreService>();
    return service;
}

} // namespace

std::string_view IStoreService::ReasonName(InitializationFailureReason reason)
{
    // There is no default case, so compilers that check enum switches can point out a reason added
    // without a name.
    switch (reason) {
    case InitializationFailureReason::PurchasingUnavailable: return "PurchasingUnavailable";
    case InitializationFailureReason::NoProductsAvailable: return "NoProductsAvailable";
    case InitializationFailureReason::AppNotKnown: return "AppNotKnown";
    }
    // Reached only by a value outside the enumerators. The names are string literals, so the
    // returned views stay valid for the whole run.
    return "Unknown";
}

std::string_view IStoreService::ReasonName(PurchaseFailureReason reason)
{
    switch (reason) {
    case PurchaseFailureReason::PurchasingUnavailable: return "PurchasingUnavailable";
    case PurchaseFailureReason::ExistingPurchasePending: return "ExistingPurchasePending";
    case PurchaseFailureReason::ProductUnavailable: return "ProductUnavailable";
    case PurchaseFailureReason::SignatureInvalid: return "SignatureInvalid";
    case PurchaseFailureReason::UserCancelled: return "UserCancelled";
    case PurchaseFailureReason::PaymentDeclined: return "PaymentDeclined";
    case PurchaseFailureReason::DuplicateTransaction: return "DuplicateTransaction";
    case PurchaseFailureReason::Unknown: return "Unknown";
    }
    return "Unknown";
}

IStoreService& StoreServices::Instance()
{
    return *Slot();
}

std::shared_ptr<IStoreService> StoreServices::SetInstance(std::shared_ptr<IStoreService> service)
{
    // Holding the old store here keeps the assignment below from destroying it; the caller can
    // reinstall it later.
    auto previous = Slot();
    Slot() = service ? std::move(service) : std::make_shared<DesktopStoreService>();
    return previous;
}

} // namespace engine
