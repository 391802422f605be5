#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Color.h"
#include "engine/scene/WeakRef.h"
#include "map/AOutpostSection.h"
#include "models/ChangeSubscription.h"

namespace engine {
class Button;
class Image;
class Text;
struct Sprite;
} // namespace engine

namespace vorlApp::map {

// The town's stock of the ware with the current trade price against the ware's average, the total
// a sale brings, and the sale of the whole stock.
class OutpostSectionSell final : public AOutpostSection {
public:
    static constexpr engine::Color POSITIVE{0, 170 / 255.0f, 61 / 255.0f, 1};
    static constexpr engine::Color NEGATIVE{195 / 255.0f, 95 / 255.0f, 95 / 255.0f, 1};

    // What the section shows for a stock, the current price (none: the server sent none) and the
    // ware's average: no ratio without a price or with an average of 0.
    struct Figures {
        std::optional<double> ratio;
        double price = 0;
        double total = 0;
    };
    static Figures Compute(int stock, std::optional<double> tradePrice, double average);

    // Set up by the builder.
    engine::WeakRef<engine::Text> sellMessage;
    engine::WeakRef<engine::Text> stored;
    engine::WeakRef<engine::Image> resourceIcon;
    engine::WeakRef<engine::Text> price;
    engine::WeakRef<engine::Text> ratio;
    engine::WeakRef<engine::Text> total;
    engine::WeakRef<engine::Image> tendency;
    std::shared_ptr<const engine::Sprite> tendencyUp;
    std::shared_ptr<const engine::Sprite> tendencyDown;
    engine::WeakRef<engine::Button> btnSell;
    // One per ware, each named after it.
    std::vector<std::shared_ptr<const engine::Sprite>> resources;

    std::string GetName() const override { return "sell"; }
    void OnActivate() override;

    void Refresh();
    void OnSellClick();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    double _avg = 0;
    std::optional<double> _ratio;
    std::map<std::string, std::shared_ptr<const engine::Sprite>, std::less<>> _resources;
    std::string _depot;
    models::ChangeSubscription _models;
};

} // namespace vorlApp::map
