#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include "platform/services/PictureDownload.h"

namespace ka {

// What the game asks of the device: its language, the installed applications, the browser and
// the store, and pictures from the network. Every answer reaches the game on its main loop.
class Services {
public:
    virtual ~Services() = default;

    // Two-letter ISO 639-1 code of the device language, lower case ("es", "en" ...).
    virtual std::string languageCode() const = 0;
    // Two-letter ISO 3166-1 code of the device region, upper case ("ES", "US" ...).
    virtual std::string regionCode() const = 0;
    // The package identifier of the running game.
    virtual std::string applicationId() const = 0;
    virtual bool isPackageInstalled(std::string_view packageId) const = 0;
    // Starts fetching a picture; the download finishes later, or at once when it cannot start.
    // Only a plain https: address, or a file: address of the game's own (without control
    // characters; the platform delivers only files inside the game's assets), is fetched; any
    // other fails at once (logged).
    std::shared_ptr<PictureDownload> fetchPicture(std::string_view address);
    static bool isFetchableAddress(std::string_view address);
    // A text resource shipped with the game, by path without extension ("Strings/strings");
    // none when it is absent or refused.
    virtual std::optional<std::string> textResource(std::string_view path) const = 0;

    // Opens a store page: the store's own scheme or its https pages. Anything else is refused
    // (false, logged), so that no address can start a local program, reach another site or
    // carry a line break into the log.
    bool openAddress(std::string_view address);
    static bool isOpenableAddress(std::string_view address);

    static constexpr std::string_view kStoreScheme = "market://";
    static constexpr std::string_view kStorePages = "https://play.google.com/store/";

protected:
    virtual void openCheckedAddress(std::string_view address) = 0;
    virtual std::shared_ptr<PictureDownload> fetchCheckedPicture(std::string_view address) = 0;
};

}  // namespace ka
