#pragma once
#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ka {

class Services;

// The device languages the string tables know, by the platform's system-language value.
enum class SystemLanguage {
    Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish, Dutch, English,
    Estonian, Faroese, Finnish, French, German, Greek, Hebrew, Hungarian, Icelandic, Indonesian, Italian,
    Japanese, Korean, Latvian, Lithuanian, Norwegian, Polish, Portuguese, Romanian, Russian, SerboCroatian,
    Slovak, Slovenian, Spanish, Swedish, Thai, Turkish, Ukrainian, Vietnamese, ChineseSimplified,
    ChineseTraditional, Unknown
};

// The player-visible texts: the default table, the device language's table over it and the
// composites built from both. Lookups turn "%1$s" placeholders into the formatter's "{0}".
class StringResourceManager {
public:
    static constexpr int kPlaceHolders = 20;
    // Entry i is "{i}".
    static const std::array<std::string, kPlaceHolders>& placeHolderGroups();

    explicit StringResourceManager(const Services& services);

    // Loads "Strings/strings" (empty code) or "Strings/strings-<code>" over what is loaded,
    // shortening "zh-rTW" to "zh" when the longer table is missing. False when no table loaded.
    bool LoadStrings(std::string_view langIsoCode, bool loadComposites);
    void LoadComposites();
    void ClearStrings();

    // The keys of the table loaded last, in file order; none after ClearStrings.
    const std::optional<std::vector<std::string>>& GetStringKeys() const { return stringKeys; }
    bool ContainsString(std::string_view key) const;
    // The value with its placeholders converted, or "[key]".
    std::string GetString(std::string_view key) const;
    // The value as a format string: "{0}", "{1}" ... become the arguments in order.
    std::string GetString(std::string_view key, const std::vector<std::string>& args) const;
    template <class... Args>
        requires(sizeof...(Args) >= 1 && sizeof...(Args) <= 3)
    std::string GetString(std::string_view key, const Args&... args) const {
        return GetString(key, std::vector<std::string>{textOf(args)...});
    }

    static std::string ConvertPlaceHolders(std::string_view text);
    // Backslash escapes of the tables: \n, \t, \x41, \u00e9, \cA, \101, \\, \" ...; an escape the
    // tables may not use (a letter or digit not listed) is kept as written and logged.
    static std::string Unescape(std::string_view text);
    // Replaces "{0}", "{1}" ... by the arguments; other braces stay as written.
    static std::string Format(std::string_view format, const std::vector<std::string>& args);

    std::vector<std::string> GetProvidedIsoCodes();
    std::string GetISOCodeFromSystemLanguage() const;
    static std::string GetISOCodeFromLanguage(SystemLanguage language);
    // The system-language value of a platform language code ("fr") and region ("CA").
    static SystemLanguage languageOf(std::string_view isoCode, std::string_view region);

    // The text form of a format argument.
    static std::string textOf(const std::string& s) { return s; }
    static std::string textOf(std::string_view s) { return std::string(s); }
    static std::string textOf(const char* s) { return s; }
    template <class T>
    static std::string textOf(const T& value) {
        return std::to_string(value);
    }

private:
    static std::string tablePath(std::string_view code);

    const Services& services_;
    std::map<std::string, std::string, std::less<>> strings;
    std::optional<std::vector<std::string>> stringKeys;
    std::vector<std::string> providedIsoCodes;
};

}  // namespace ka
