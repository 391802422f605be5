#pragma once

#include <string>

#include "core/actions/AbstractUpdate.h"
#include "core/actions/DefaultResult.h"

namespace vorlApp::core::actions {

// App-store purchases reported to the server for verification, and the daily coins of a bought
// coin collection. Receipts and signatures pass through as the store delivered them; the log
// filter and the client-error report redact them by their field names.

// "payGooglePayment": "receiptJsonString" (the purchase data of the receipt), "signature".
class PayGooglePayment final : public AbstractUpdate<DefaultResult> {
public:
    PayGooglePayment(const std::string& receiptJsonString, const std::string& signature)
        : AbstractUpdate<DefaultResult>("payGooglePayment")
    {
        AddField("receiptJsonString", std::string_view(receiptJsonString));
        AddField("signature", std::string_view(signature));
    }
};

// "payAmazonPayment": "amazonUserID", "receiptID".
class PayAmazonPayment final : public AbstractUpdate<DefaultResult> {
public:
    PayAmazonPayment(const std::string& amazonUserID, const std::string& receiptID)
        : AbstractUpdate<DefaultResult>("payAmazonPayment")
    {
        AddField("amazonUserID", std::string_view(amazonUserID));
        AddField("receiptID", std::string_view(receiptID));
    }
};

// "payApplePayment": "receipt", the receipt payload.
class PayApplePayment final : public AbstractUpdate<DefaultResult> {
public:
    explicit PayApplePayment(const std::string& receipt) : AbstractUpdate<DefaultResult>("payApplePayment")
    {
        AddField("receipt", std::string_view(receipt));
    }
};

// The server takes this store's receipts under the same name as Apple's: "payApplePayment" with
// "receipt".
class PayMicrosoftPayment final : public AbstractUpdate<DefaultResult> {
public:
    explicit PayMicrosoftPayment(const std::string& receipt) : AbstractUpdate<DefaultResult>("payApplePayment")
    {
        AddField("receipt", std::string_view(receipt));
    }
};

// "collectCollection": "productID" of the bought coin collection whose coins are due.
class CollectCollection final : public AbstractUpdate<DefaultResult> {
public:
    explicit CollectCollection(const std::string& productID) : AbstractUpdate<DefaultResult>("collectCollection")
    {
        AddField("productID", std::string_view(productID));
    }
};

} // namespace vorlApp::core::actions
