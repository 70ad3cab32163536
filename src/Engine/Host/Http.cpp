#include "Engine/Host/Http.h"

#include "Engine/Application.h"
#include "Engine/Tasks/Waits.h"

namespace Engine::Http {

Task<HttpResponse> Get(std::string url, std::chrono::milliseconds timeout, std::size_t mostBytes) {
    // Shared, because the client may answer after this application has ended.
    const auto response = std::make_shared<std::optional<HttpResponse>>();
    Application::Current().GetHost().http.Get(url, timeout, mostBytes,
                                              [response](HttpResponse answer) { *response = std::move(answer); });
    co_await WaitUntil([response] { return response->has_value(); });
    co_return std::move(**response);
}

} // namespace Engine::Http
