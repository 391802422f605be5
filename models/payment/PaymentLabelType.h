#pragma once

#include <cstdint>

namespace vorlApp::models::payment {

// The ribbon a shop item shows.
enum class PaymentLabelType : std::int32_t {
    None = 0,
    Best = 1,
    Hot = 2,
    Famous = 3,
    Collection = 4,
    Expire = 5,
};

} // namespace vorlApp::models::payment
