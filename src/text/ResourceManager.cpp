#include "text/ResourceManager.h"

#include "platform/Engine.h"
#include "platform/Log.h"

namespace ka {
namespace {
#ifdef NDEBUG
constexpr bool kDevelopmentBuild = false;
#else
constexpr bool kDevelopmentBuild = true;
#endif
}  // namespace

// Loaded as soon as the scene has built this object, before any label of the scene starts and
// asks for its text.
void ResourceManager::awake() {
    auto tables = std::make_shared<StringResourceManager>(engine().services());
    std::string code = kDevelopmentBuild && !debugIsoCode.empty() ? debugIsoCode : tables->GetISOCodeFromSystemLanguage();
    if (!tables->LoadStrings("", true)) Log::warning("No default string table: every text reads as its key");
    tables->LoadStrings(code, true);
    stringResources = std::move(tables);
}

std::optional<std::vector<std::string>> ResourceManager::GetStringKeys() {
    if (!stringResources) return std::nullopt;
    return stringResources->GetStringKeys();
}

std::string ResourceManager::GetString(std::string_view key) {
    if (!stringResources) return "[" + std::string(key) + "]";
    return stringResources->GetString(key);
}

std::string ResourceManager::GetString(std::string_view key, const std::vector<std::string>& args) {
    if (!stringResources) return StringResourceManager::Format("[" + std::string(key) + "]", args);
    return stringResources->GetString(key, args);
}

}  // namespace ka
