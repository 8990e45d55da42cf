/*
 * Answers the game's questions about the device from the process environment and the shipped
 * assets. Language and region are cut from one locale string, looked up afresh on each call, by
 * two static parsers that never touch the environment themselves. Picture and address requests
 * come in through the base class, which has already checked their form, so the overrides only
 * decide what becomes of them.
 */
#include "platform/services/DesktopServices.h"

#include <cctype>
#include <cstdlib>
#include "platform/Assets.h"
#include "platform/Log.h"
#include "platform/services/AssetFolder.h"
#include "platform/services/PictureFile.h"

namespace ka {

std::string DesktopServices::languageFromLocale(std::string_view locale) {
    // Without a separator the find gives npos and substr keeps everything: "es" stays "es", and
    // "es@euro" gives "es".
    std::string_view language = locale.substr(0, locale.find_first_of("_.@"));
    if (language.empty() || language == "C" || language == "POSIX") return "en";
    std::string code;
    // tolower is undefined for a negative char, hence the cast to unsigned first.
    for (char c : language) code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return code;
}

std::string DesktopServices::regionFromLocale(std::string_view locale) {
    size_t separator = locale.find('_');
    if (separator == std::string_view::npos) return "US";
    std::string_view region = locale.substr(separator + 1);
    region = region.substr(0, region.find_first_of(".@"));
    // "es_.UTF-8" has a separator but nothing left before the dot.
    if (region.empty()) return "US";
    std::string code;
    for (char c : region) code += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return code;
}

namespace {
// The same precedence as the C library: LC_ALL overrides LANG.
std::string_view deviceLocale() {
    for (const char* variable : {"LC_ALL", "LANG"}) {
        const char* value = std::getenv(variable);
        // A variable set to an empty string counts as unset, so an empty LC_ALL still lets LANG
        // answer.
        if (value && *value) return value;
    }
    return {};
}
}  // namespace

std::string DesktopServices::languageCode() const { return languageFromLocale(deviceLocale()); }

std::string DesktopServices::regionCode() const { return regionFromLocale(deviceLocale()); }

std::shared_ptr<PictureDownload> DesktopServices::fetchCheckedPicture(std::string_view address) {
    auto download = std::make_shared<PictureDownload>();
    // The desktop has no network: only the game's own pictures, as file: addresses inside the
    // assets folder, are delivered.
    constexpr std::string_view kFileScheme = "file:";
    if (address.starts_with(kFileScheme)) {
        std::filesystem::path file(address.substr(kFileScheme.size()));
        if (Assets::contains(file)) {
            // The lambda keeps its own copy of the path, since the address view may be gone when
            // the first picture() decodes.
            download->finishUndecoded([file] { return PictureFile::read(file); });
            return download;
        }
    }
    Log::info("No picture download on the desktop: " + std::string(address));
    download->finish(std::nullopt);
    return download;
}

std::optional<std::string> DesktopServices::textResource(std::string_view path) const {
    return AssetFolder::shipped().read(path);
}

void DesktopServices::openCheckedAddress(std::string_view address) {
    Log::info("Open address: " + std::string(address));
}

}  // namespace ka
