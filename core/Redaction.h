#pragma once

#include <array>
#include <string>
#include <string_view>

namespace vorlApp::core {

// Keeps secrets (login tokens, PINs, passwords, sign-in tokens and signatures, push and device
// tokens, store receipts and signatures) out of every text that leaves the client's memory: log
// lines and the client-error reports sent to the server. One rule serves both: the value of a
// field with one of the SECRET_FIELDS names is replaced by REDACTED, wherever it appears as
//   name=value            (form fields, cache keys, report parameters; the value runs to a blank
//                          or "&"), or
//   "name": value         (JSON members, also inside JSON texts nested in JSON strings, where the
//                          quotes are escaped).
// Names match exactly and only as whole names ("spin=1" keeps its value). The user information
// of an address ("https://user:password@host/") is replaced as well.
class Redaction {
public:
    static constexpr std::array<std::string_view, 14> SECRET_FIELDS{
        "token", "pin", "password", "facebookToken", "accessToken", "serverAuthCode",
        "deviceToken", "receipt", "receiptJsonString", "signature", "receiptID", "amazonUserID",
        "registrationId", "signatureBase64",
    };
    static constexpr std::string_view REDACTED = "<redacted>";

    static bool IsSecretField(std::string_view name);
    // The field's value as it may be shown: REDACTED for a secret field, else the value.
    static std::string_view FieldValue(std::string_view name, std::string_view value);
    // The text with every secret value replaced.
    static std::string RedactText(std::string_view text);
    // Puts RedactText in front of every log line.
    static void InstallLogFilter();
};

} // namespace vorlApp::core
