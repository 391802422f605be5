#pragma once

#include <string>

#include "engine/scene/Color.h"
#include "models/PictureRegistry.h"

namespace vorlApp::store {

// One tile of the shop: the shop selects it, shows it in its detail pane and buys it through it.
class IShopItem {
public:
    virtual ~IShopItem() = default;

    virtual bool IsBuyable() const = 0;
    // The detail pane's buy button.
    virtual void Buy() = 0;
    // None: the pane shows no icon.
    virtual models::Picture GetIcon() const = 0;
    virtual std::string GetIconLabel() const = 0;
    virtual std::string GetDescription() const = 0;
    virtual std::string GetButtonLabel() const = 0;
    virtual engine::Color GetDetailButtonColor() const = 0;
    virtual void Select() = 0;
    virtual void Unselect() = 0;
    // The tile's own button.
    virtual void OnClick() = 0;
    // Redraws the pane when this tile is selected.
    virtual void Refresh() = 0;
    virtual bool IsSelected() const = 0;
};

} // namespace vorlApp::store
