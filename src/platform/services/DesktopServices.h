#pragma once
#include "platform/services/Services.h"

namespace ka {

// The Linux desktop: the language comes from the locale variables, no other game is installed,
// addresses are only logged, the only pictures fetched are the game's own files and text
// resources come from the asset folder.
class DesktopServices : public Services {
public:
    static constexpr std::string_view kApplicationId = "com.knockabout.game";

    std::string languageCode() const override;
    std::string regionCode() const override;
    std::string applicationId() const override { return std::string(kApplicationId); }
    bool isPackageInstalled(std::string_view packageId) const override { return packageId == kApplicationId; }
    std::optional<std::string> textResource(std::string_view path) const override;

    // "es_ES.UTF-8" → "es"; an empty, "C" or "POSIX" locale → "en".
    static std::string languageFromLocale(std::string_view locale);
    // "es_ES.UTF-8" → "ES"; a locale without a region → "US".
    static std::string regionFromLocale(std::string_view locale);

protected:
    std::shared_ptr<PictureDownload> fetchCheckedPicture(std::string_view address) override;
    void openCheckedAddress(std::string_view address) override;
};

}  // namespace ka
