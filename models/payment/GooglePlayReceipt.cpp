/*
 * Reads a Google Play receipt from JSON; its member "json" is kept as text, not parsed here.
 */
#include "models/payment/GooglePlayReceipt.h"

#include "engine/codec/JsonReader.h"

namespace vorlApp::models::payment {

void from_json(const engine::Json& json, GooglePlayReceipt& receipt)
{
    engine::ReadMember(json, "json", receipt.json);
    engine::ReadMember(json, "signature", receipt.signature);
}

} // namespace vorlApp::models::payment
