/*
 * Fills the text on its object once, at start, with a language or region label chosen by
 * numAffichage. The codes come from the platform services and are turned into names by the tables
 * here. A language without an entry reads "Unknown", while a region without one falls back to its
 * bare code.
 */
#include "fighter/framePers.h"

#include <string_view>
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/services/Services.h"
#include "platform/ui/UiText.h"

namespace ka {

namespace {

struct LanguageName {
    std::string_view code;
    std::string_view name;
};
constexpr LanguageName kLanguages[] = {
    {"ar", "Arabic"},     {"de", "German"},  {"en", "English"},    {"es", "Spanish"},
    {"fr", "French"},     {"hi", "Hindi"},   {"id", "Indonesian"}, {"it", "Italian"},
    {"ja", "Japanese"},   {"ko", "Korean"},  {"nl", "Dutch"},      {"pl", "Polish"},
    {"pt", "Portuguese"}, {"ru", "Russian"}, {"th", "Thai"},       {"tr", "Turkish"},
    {"uk", "Ukrainian"},  {"vi", "Vietnamese"}, {"zh", "Chinese"},
};

struct RegionName {
    std::string_view code;
    std::string_view name;
    std::string_view threeLetterCode;
};
constexpr RegionName kRegions[] = {
    {"BR", "Brazil", "BRA"},        {"CA", "Canada", "CAN"},         {"CN", "China", "CHN"},
    {"DE", "Germany", "DEU"},       {"ES", "Spain", "ESP"},          {"FR", "France", "FRA"},
    {"GB", "United Kingdom", "GBR"}, {"ID", "Indonesia", "IDN"},     {"IN", "India", "IND"},
    {"IT", "Italy", "ITA"},         {"JP", "Japan", "JPN"},          {"KR", "South Korea", "KOR"},
    {"MX", "Mexico", "MEX"},        {"NL", "Netherlands", "NLD"},    {"PL", "Poland", "POL"},
    {"PT", "Portugal", "PRT"},      {"RU", "Russia", "RUS"},         {"SA", "Saudi Arabia", "SAU"},
    {"TH", "Thailand", "THA"},      {"TR", "Turkey", "TUR"},         {"UA", "Ukraine", "UKR"},
    {"US", "United States", "USA"}, {"VN", "Vietnam", "VNM"},
};

std::string languageName(std::string_view code) {
    for (const LanguageName& l : kLanguages) {
        // The match is exact, case included: "fr" gives French, but "FR" or "fr-CA" would not.
        if (l.code == code) return std::string(l.name);
    }
    return "Unknown";
}

// A region missing from the table shows its code in every form.
const RegionName* findRegion(std::string_view code) {
    for (const RegionName& r : kRegions) {
        // The pointer leads into the constant table, so it stays valid and the caller owns
        // nothing.
        if (r.code == code) return &r;
    }
    return nullptr;
}

}  // namespace

void framePers::start() {
    TextFps = gameObject().getComponent<UiText>();
    // The text is not refreshed here later, so numAffichage must be set before start runs.
    if (TextFps) TextFps->text = shownText();
}

std::string framePers::shownText() const {
    Services& services = engine().services();
    if (numAffichage == 0) return languageName(services.languageCode());
    if (numAffichage == 1) return "English";
    std::string code = services.regionCode();
    const RegionName* region = findRegion(code);
    // For the code "DE", 3 gives "Germany" and 4 gives "DEU". Any other value that gets this far,
    // 2 included, shows "DE" itself, as does a null region.
    if (numAffichage == 3 && region) return std::string(region->name);
    if (numAffichage == 4 && region) return std::string(region->threeLetterCode);
    return code;
}

}  // namespace ka
