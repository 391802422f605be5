#pragma once

#include <map>
#include <string>

#include "engine/scene/Prefab.h"
#include "engine/scene/WeakRef.h"
#include "ui/windows/Page.h"

namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine

namespace vorlApp::store {

class PaymentProduct;

// An offer page with the player's details and product entries. Nothing in the game opens or fills
// it yet; its texts read "todo" until something does.
class PaymentPopupPage final : public scene::ui::Page {
public:
    static constexpr const char* TAG = "paymentOffer";

    engine::Prefab entryTemplate;
    engine::WeakRef<engine::GameObject> productContainer;
    engine::WeakRef<engine::Text> valueUserID;
    engine::WeakRef<engine::Text> valueUsername;
    engine::WeakRef<engine::Text> valueCountry;
    engine::WeakRef<engine::Text> valueCurrency;
    engine::WeakRef<engine::Text> valueCoins;
    engine::WeakRef<engine::Image> imgFlag;

    std::string GetTitle() const override;
    // A new entry for the product, its hot marker shown; an id is added once.
    PaymentProduct* AddProduct(const std::string& productID);
    const std::map<std::string, engine::WeakRef<PaymentProduct>>& products() const { return _products; }

protected:
    void Start() override;

private:
    std::map<std::string, engine::WeakRef<PaymentProduct>> _products;
};

} // namespace vorlApp::store
