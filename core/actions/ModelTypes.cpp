/*
 * Fills the "$type" table by merging in the binders that the profile and payment model folders
 * provide.
 */
#include "core/actions/ModelTypes.h"

#include "core/actions/TypeMappings.h"
#include "models/payment/PaymentProductTypes.h"
#include "models/profiles/ProfileTypes.h"

namespace vorlApp::core::actions {

void RegisterModelTypes(TypeMappings& mappings)
{
    mappings.AddAll(models::profiles::ProfileBinder());
    mappings.AddAll(models::payment::PaymentProductBinder());
}

} // namespace vorlApp::core::actions
