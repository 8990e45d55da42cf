#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>
#include "platform/Behaviour.h"
#include "text/StringResourceManager.h"

namespace ka {

class ReportSections;

// Loads the string tables when its scene starts and answers lookups for every label: the default
// table first, then the device language's over it. Before it has started, every key reads "[key]".
class ResourceManager : public Behaviour {
public:
    // Development builds only: this language instead of the device's.
    std::string debugIsoCode;
    static inline std::shared_ptr<StringResourceManager> stringResources;

    void awake() override;

    // The tables in the device's language, loaded by the first lookup of the run when no
    // ResourceManager has started yet (the splash and the overlays are built before one).
    static void loadTables(const std::string& code);
    // The language the tables were loaded for ("" before any).
    static inline std::string language;
    // Keys asked for that no table has, in the order first asked; each is logged once.
    static const std::vector<std::string>& missingKeys() { return missing_; }
    static void registerReport(ReportSections& sections);

    static std::optional<std::vector<std::string>> GetStringKeys();
    static bool ContainsString(std::string_view key);
    static std::string GetString(std::string_view key);
    static std::string GetString(std::string_view key, const std::vector<std::string>& args);
    template <class... Args>
        requires(sizeof...(Args) >= 1 && sizeof...(Args) <= 3)
    static std::string GetString(std::string_view key, const Args&... args) {
        return GetString(key, std::vector<std::string>{StringResourceManager::textOf(args)...});
    }

private:
    static StringResourceManager* tables();
    static void noteMissing(std::string_view key);
    static inline std::vector<std::string> missing_;
};

}  // namespace ka
