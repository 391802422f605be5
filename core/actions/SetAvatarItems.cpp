/*
 * Packs the item ids and the price into one JSON text, so that both travel in the single field
 * "params".
 */
#include "core/actions/SetAvatarItems.h"

#include "engine/codec/Json.h"

namespace vorlApp::core::actions {

SetAvatarItems::SetAvatarItems(const std::vector<std::int32_t>& avatarItems, std::int32_t coinPrice)
    : AbstractUpdate<DefaultResult>("setAvatarItems")
{
    engine::Json params = engine::Json::object();
    params["items"] = avatarItems;
    params["price"] = coinPrice;
    AddField("params", engine::Dump(params));
}

} // namespace vorlApp::core::actions
