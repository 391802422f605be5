#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/async/Promise.h"
#include "engine/registry/Registry.h"
#include "ui/payment/IKelmPaymentProductModel.h"

namespace engine {
class Component;
}

namespace scene::ui {

// How the shop buys coins: the products it shows and the purchase of one of them. The scene root
// holds one (GameController::payment); the store layer implements it for the app stores and for
// the web canvas. The coins themselves only ever come with the server's models.
class IPaymentController {
public:
    using Product = std::shared_ptr<const IKelmPaymentProductModel>;
    using Products = std::vector<Product>;

    virtual ~IPaymentController() = default;

    virtual void PurchaseProduct(const Product& product) = 0;
    // Resolves once the products are known, with the list as it is then, in display order.
    virtual engine::Promise<Products> GetProducts() = 0;
};

// Which road the payments take, from the settings ("payment").
enum class PaymentVariant { Store, Web };

// Makes the scene's payment controller of a variant; `host` runs its per-frame waits and outlives
// it (the scene root).
using PaymentControllerFactory = std::function<std::shared_ptr<IPaymentController>(PaymentVariant variant, engine::Component& host)>;

// The one maker of payment controllers, which the store layer installs.
engine::Registry<PaymentControllerFactory>& PaymentControllerRegistry();

} // namespace scene::ui
