/*
 * Fills the payment snapshot from parsed JSON, counting values that do not read and logging their
 * number in one warning. The version is read first, because a value that is no object ends the
 * reading right after it.
 */
#include "models/Payment.h"

#include <fmt/format.h>

#include "engine/codec/JsonReader.h"
#include "engine/platform/Log.h"
#include "models/SnapshotJson.h"
#include "models/payment/PaymentProductTypes.h"

namespace vorlApp::models {

void from_json(const engine::Json& json, Payment::Offer& offer)
{
    engine::ReadMember(json, "offerID", offer.offerID);
    engine::ReadMember(json, "type", offer.type);
    engine::ReadMember(json, "dtEnd", offer.dtEnd);
    engine::ReadMember(json, "percent", offer.percent);
    engine::ReadMember(json, "maxBonus", offer.maxBonus);
}

void from_json(const engine::Json& json, Payment& model)
{
    model.version = ReadSnapshotVersion(json, "payment");
    if (!json.is_object())
        return;
    // Stands before the first member read so that its count covers them all; Add() below is static
    // and reports without naming it.
    engine::JsonIssues issues;
    engine::ReadMember(json, "offer", model.offer);
    if (const engine::Json* products = engine::json_detail::Member(json, "products")) {
        if (products->is_array()) {
            for (const engine::Json& element : *products) {
                // Products are appended, so the model must arrive with an empty list. An exception
                // from Decode leaves the function before the warning is logged.
                if (auto product = payment::PaymentProductBinder().Decode(element))
                    model.products.push_back(std::move(product));
                else
                    engine::JsonIssues::Add(); // null
            }
        } else {
            engine::JsonIssues::Add();
        }
    }
    if (issues.Count() > 0)
        engine::Log::Warning(fmt::format("payment: {} values that do not read were left out", issues.Count()));
}

} // namespace vorlApp::models
