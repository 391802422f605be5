/*
 * Reads the payload of an Amazon receipt from JSON, matching each member by its exact,
 * case-sensitive name.
 */
#include "models/payment/AmazonReceipt.h"

#include "engine/codec/JsonReader.h"

namespace vorlApp::models::payment {

void from_json(const engine::Json& json, AmazonReceipt& receipt)
{
    engine::ReadMember(json, "isSandbox", receipt.isSandbox);
    engine::ReadMember(json, "userId", receipt.userId);
    engine::ReadMember(json, "receiptId", receipt.receiptId);
}

} // namespace vorlApp::models::payment
