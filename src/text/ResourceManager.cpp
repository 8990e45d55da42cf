/*
 * Holds the string tables that lookups share, built when a scene object wakes or at the first
 * lookup, whichever comes first. Lookups go through tables(), which gives null while no engine
 * exists; a text then reads as its key in brackets. Keys the tables lack are gathered for the log
 * and the diagnostic report until the next load.
 */
#include "text/ResourceManager.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/ReportSections.h"
#include "platform/render/TextFit.h"
#include "platform/services/Services.h"

namespace ka {
namespace {
#ifdef NDEBUG
constexpr bool kDevelopmentBuild = false;
#else
constexpr bool kDevelopmentBuild = true;
#endif
// A run that asks for ever new missing keys keeps only this many.
constexpr std::size_t kMissingKept = 256;
}  // namespace

void ResourceManager::loadTables(const std::string& code) {
    Engine* engine = Engine::current();
    // Without an engine there are no services to read from: tables, language and missing keys stay
    // as they were.
    if (!engine) return;
    auto tables = std::make_shared<StringResourceManager>(engine->services());
    std::string chosen = code.empty() ? tables->GetISOCodeFromSystemLanguage() : code;
    if (!tables->LoadStrings("", true)) Log::warning("No default string table: every text reads as its key");
    tables->LoadStrings(chosen, true);
    // Replaced whole, once both loads are done, so no text of the former language remains.
    stringResources = std::move(tables);
    language = chosen;
    missing_.clear();
}

// Loaded as soon as the scene has built this object, before any label of the scene starts and
// asks for its text.
void ResourceManager::awake() { loadTables(kDevelopmentBuild ? debugIsoCode : ""); }

StringResourceManager* ResourceManager::tables() {
    if (!stringResources) loadTables("");
    return stringResources.get();
}

void ResourceManager::noteMissing(std::string_view key) {
    // Once the list is full, a new key is neither kept nor logged.
    if (std::find(missing_.begin(), missing_.end(), key) != missing_.end() || missing_.size() >= kMissingKept) return;
    missing_.emplace_back(key);
    Log::warning("No text for the key '" + std::string(key) + "' in the string tables");
}

bool ResourceManager::ContainsString(std::string_view key) {
    StringResourceManager* found = tables();
    return found && found->ContainsString(key);
}

std::optional<std::vector<std::string>> ResourceManager::GetStringKeys() {
    if (!tables()) return std::nullopt;
    return stringResources->GetStringKeys();
}

std::string ResourceManager::GetString(std::string_view key) { return GetString(key, std::vector<std::string>{}); }

std::string ResourceManager::GetString(std::string_view key, const std::vector<std::string>& args) {
    StringResourceManager* found = tables();
    if (!found) return StringResourceManager::Format("[" + std::string(key) + "]", args);
    // Asked here because the tables' own GetString answers "[key]" without reporting the miss.
    if (!found->ContainsString(key)) noteMissing(key);
    return found->GetString(key, args);
}

void ResourceManager::registerReport(ReportSections& sections) {
    // Captures nothing: the language and the missing keys are read when the section is built, not
    // when it is registered.
    sections.add("text", [](Engine& engine) -> nlohmann::json {
        nlohmann::json overflowing = nlohmann::json::array();
        for (const TextFit::Overflow& label : engine.textFit().overflows()) {
            overflowing.push_back({{"label", label.name}, {"text", label.text}});
        }
        return {{"language", language}, {"missing_keys", missing_}, {"overflowing_labels", overflowing}};
    });
}

}  // namespace ka
