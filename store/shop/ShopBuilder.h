#pragma once

namespace engine {
class GameObject;
}

namespace vorlApp::store {

class Shop;

// The shop window "shop", hidden, under the overlay's fullscreen layer: the tabs "shop_coins",
// "shop_items", "shop_premium" and "shop_skins", their pages, the coins and the detail pane.
Shop& BuildShop(engine::GameObject& layer);

} // namespace vorlApp::store
