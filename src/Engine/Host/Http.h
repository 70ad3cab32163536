#pragma once

#include "Engine/Host/IHttpClient.h"
#include "Engine/Tasks/Task.h"

namespace Engine::Http {

/// Completes in the update phase of a later frame. A failed request is a result like any other, and so is an answer
/// of more than `mostBytes`, headers included.
Task<HttpResponse> Get(std::string url, std::chrono::milliseconds timeout, std::size_t mostBytes);

} // namespace Engine::Http
