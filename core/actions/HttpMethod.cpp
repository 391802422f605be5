/*
 * Defines the two shared instances whose addresses identify the request methods.
 */
#include "core/actions/HttpMethod.h"

namespace vorlApp::core::actions {

const HttpMethod HttpMethod::Get("GET");
const HttpMethod HttpMethod::Post("POST");

} // namespace vorlApp::core::actions
