#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>
#include "platform/Behaviour.h"
#include "text/StringResourceManager.h"

namespace ka {

// Loads the string tables when its scene starts and answers lookups for every label: the default
// table first, then the device language's over it. Before it has started, every key reads "[key]".
class ResourceManager : public Behaviour {
public:
    // Development builds only: this language instead of the device's.
    std::string debugIsoCode;
    static inline std::shared_ptr<StringResourceManager> stringResources;

    void awake() override;

    static std::optional<std::vector<std::string>> GetStringKeys();
    static bool ContainsString(std::string_view key) { return stringResources && stringResources->ContainsString(key); }
    static std::string GetString(std::string_view key);
    static std::string GetString(std::string_view key, const std::vector<std::string>& args);
    template <class... Args>
        requires(sizeof...(Args) >= 1 && sizeof...(Args) <= 3)
    static std::string GetString(std::string_view key, const Args&... args) {
        return GetString(key, std::vector<std::string>{StringResourceManager::textOf(args)...});
    }

};

}  // namespace ka
