#include "Toolkit/Identity.h"

#include "Engine/Application.h"
#include "Toolkit/WhiteSpace.h"

#include <regex>

namespace Ostrel::Common::Identity {

std::string CompanyName() {
    return Trim(Engine::Application::Current().Settings().companyName);
}

std::string ProductName() {
    return Trim(Engine::Application::Current().Settings().productName);
}

std::string Value() {
    return CompanyName() + "_" + ProductName();
}

std::string GetUniqueId(const Engine::Type& type, const std::string& prefix, const std::string& suffix) {
    static const std::regex Replacement(R"([ \-,.]|::)");
    const std::string id = (IsBlank(prefix) ? "" : Trim(prefix) + "_") + Value() + "_" + type.FullName() +
                           (IsBlank(suffix) ? "" : "_" + Trim(suffix));
    return std::regex_replace(id, Replacement, "_");
}

} // namespace Ostrel::Common::Identity
