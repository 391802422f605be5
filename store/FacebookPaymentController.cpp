/*
 * Turns the server's payment products into priced ones and opens Facebook's payment dialog for a
 * chosen one. Create asks for the currency; either answer subscribes to payment changes, and each
 * change rebuilds the list. GetProducts waits until the currency question is settled and a list
 * exists, whereas a purchase needs no list and only builds a URL for the product it is given. When
 * Facebook gives no currency, the user model supplies it.
 */
#include "store/FacebookPaymentController.h"

#include <fmt/format.h>

#include "base/Debug.h"
#include "core/App.h"
#include "core/FacebookHelper.h"
#include "engine/codec/UrlEscape.h"
#include "engine/platform/Log.h"
#include "engine/services/IFacebookService.h"
#include "models/Constants.h"
#include "models/Models.h"
#include "models/Payment.h"
#include "models/User.h"
#include "models/payment/PaymentProductCollectionModel.h"
#include "models/payment/PaymentProductWithBagsModel.h"

namespace vorlApp::store {

using models::payment::PaymentProductCollectionModel;
using models::payment::PaymentProductWithBagsModel;

// Null for a product of another kind, which is what IsBagProduct tests. The pointer is borrowed
// from the shared product and must not be kept longer than it.
const PaymentProductWithBagsModel* FacebookPaymentController::FacebookPaymentProduct::GetBagProduct() const
{
    return dynamic_cast<const PaymentProductWithBagsModel*>(_paymentProduct.get());
}

const PaymentProductCollectionModel* FacebookPaymentController::FacebookPaymentProduct::GetCollectionProduct() const
{
    return dynamic_cast<const PaymentProductCollectionModel*>(_paymentProduct.get());
}

std::shared_ptr<FacebookPaymentController> FacebookPaymentController::Create(engine::Component& host)
{
    // The constructor is private, which rules out make_shared. The currency callbacks hold only a
    // weak pointer, so a late answer neither keeps the controller alive nor reaches a destroyed
    // one.
    std::shared_ptr<FacebookPaymentController> controller(new FacebookPaymentController(host));
    std::weak_ptr<FacebookPaymentController> weak = controller;
    core::FacebookHelper::GetCurrency().Done(
        [weak](const std::string& currency) {
            if (auto self = weak.lock())
                self->OnCurrency(currency);
        },
        [weak](const std::exception_ptr&) {
            if (auto self = weak.lock())
                self->OnCurrencyFailed();
        });
    return controller;
}

void FacebookPaymentController::OnCurrency(std::string currency)
{
    _userCurrency = std::move(currency);
    _initialized = true;
    // Subscribed after the currency is set, because a rebuild copies the currency into each
    // product.
    _paymentChanged = models::Payment::Changed.Add([this] { RebuildProducts(); });
}

void FacebookPaymentController::OnCurrencyFailed()
{
    core::Debug::LogWarning("payment: Facebook gives no currency; the prices follow the player's currency");
    _currencyFailed = true;
    // The user subscription is made before the payment one, so that a currency taken from the user
    // can be there when the products are built.
    _userChanged = models::User::Changed.Add([this] {
        if (auto user = models::Models::user())
            _userCurrency = user->currency;
    });
    _paymentChanged = models::Payment::Changed.Add([this] { RebuildProducts(); });
}

// Joins the server's products with the catalogue's price items by productID, in the server's
// order. A product without an item is left out, and the first matching item wins. Without payment
// data the old list stays; with payment data but no rules an empty list is stored, which also
// counts as a list for GetProducts.
void FacebookPaymentController::RebuildProducts()
{
    auto payment = models::Models::payment();
    auto rules = models::Models::con();
    if (!payment)
        return;
    Products products;
    for (const auto& serverProduct : payment->products) {
        if (!rules)
            break;
        for (const models::constants::PaymentItem& item : rules->paymentItems) {
            if (item.productID == serverProduct->productID) {
                products.push_back(std::make_shared<FacebookPaymentProduct>(serverProduct, item, _userCurrency.value_or("")));
                break;
            }
        }
    }
    _products = std::move(products);
}

engine::Promise<FacebookPaymentController::Products> FacebookPaymentController::GetProducts()
{
    engine::Promise<Products> products;
    // The list is read when the wait ends, so the caller gets the products of that moment and not
    // those of the call.
    if (engine::Component* host = _host.Get())
        _productsReady.Run(*host, [this, products]() mutable { products.Resolve(*_products); });
    return products;
}

std::string FacebookPaymentController::ProductUrl(const scene::ui::IKelmPaymentProductModel& product) const
{
    auto payment = models::Models::payment();
    auto rules = models::Models::con();
    auto user = models::Models::user();
    const int offerID = payment && payment->HasActiveOffer() ? payment->offer.offerID : 0;
    std::string base = App::PAYMENT_BASE_URL();
    // A base ending in "pay//" is cut to "pay", so the path is joined with a single slash.
    while (!base.empty() && base.back() == '/')
        base.pop_back();
    // Missing models put 0 in their parameters and an unknown currency an empty value, so the page
    // is sent all five parameters in any case.
    return fmt::format("{}/fbProductApp.php?gameID={}&userID={}&offerID={}&currency={}&product={}", base,
        engine::UrlEscape(std::to_string(rules ? rules->game.gameID : 0)),
        engine::UrlEscape(std::to_string(user ? user->userID() : 0)), engine::UrlEscape(std::to_string(offerID)),
        engine::UrlEscape(_userCurrency.value_or("")), engine::UrlEscape(product.GetStoreProductID()));
}

void FacebookPaymentController::PurchaseProduct(const Product& product)
{
    if (!product)
        return;
    const std::string url = ProductUrl(*product);
    engine::Log::Info(fmt::format("payment: buys {} on the web", product->GetProductID()));
    // The dialog's end changes nothing here: the coins come with the server's models.
    engine::FacebookServices::Instance().CanvasPay(url, "purchaseitem", 1, {});
}

} // namespace vorlApp::store
