/*
 * Reads the members common to the product kinds from JSON; the derived kinds call this first.
 */
#include "models/payment/PaymentProductModel.h"

#include "engine/codec/JsonReader.h"

namespace vorlApp::models::payment {

void from_json(const engine::Json& json, PaymentProductModel& product)
{
    engine::ReadMember(json, "productID", product.productID);
    engine::ReadMember(json, "iconID", product.iconID);
    engine::ReadMember(json, "coins", product.coins);
    engine::ReadMember(json, "bonus", product.bonus);
    PaymentLabelType label = PaymentLabelType::None;
    // The label goes through a local so that an unknown number, such as 6, is counted as an issue
    // and leaves product.label as it was.
    if (engine::ReadMember(json, "label", label)) {
        if (label >= PaymentLabelType::None && label <= PaymentLabelType::Expire)
            product.label = label;
        else
            engine::JsonIssues::Add();
    }
    engine::ReadMember(json, "dtExpire", product.dtExpire);
}

} // namespace vorlApp::models::payment
