#include "platform/services/Services.h"

#include <algorithm>
#include "platform/Log.h"

namespace ka {
namespace {

// Letters, digits and the URL punctuation of store links (queries joined by '&'), nothing a
// shell or a log reads as its own (no spaces, controls, quotes, '$', ';', '|', '`', parentheses
// ...): percent-encoding carries the rest.
bool plainAddressText(std::string_view text) {
    constexpr std::string_view kPunctuation = "-._~:/?#[]@=+,%&";
    return std::all_of(text.begin(), text.end(), [&](char c) {
        auto u = static_cast<unsigned char>(c);
        bool alphanumeric = (u >= '0' && u <= '9') || (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z');
        return alphanumeric || kPunctuation.find(c) != std::string_view::npos;
    });
}

// The prefix, then something more.
bool startsAddress(std::string_view address, std::string_view prefix) {
    return address.size() > prefix.size() && address.starts_with(prefix);
}

}  // namespace

bool Services::isOpenableAddress(std::string_view address) {
    return plainAddressText(address) && (startsAddress(address, kStoreScheme) || startsAddress(address, kStorePages));
}

bool Services::isFetchableAddress(std::string_view address) {
    // The game's own pictures: a path, which a platform only follows inside the game's assets.
    constexpr std::string_view kFile = "file:";
    if (startsAddress(address, kFile)) {
        return std::none_of(address.begin(), address.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; });
    }
    constexpr std::string_view kHttps = "https://";
    if (!plainAddressText(address) || !startsAddress(address, kHttps)) return false;
    // A host name, not a path or credentials (user@host) in its place.
    std::string_view host = address.substr(kHttps.size());
    host = host.substr(0, host.find('/'));
    return !host.empty() && host.find('@') == std::string_view::npos;
}

bool Services::openAddress(std::string_view address) {
    if (!isOpenableAddress(address)) {
        Log::warning("Refused to open address: " + Log::escape(address));
        return false;
    }
    openCheckedAddress(address);
    return true;
}

std::shared_ptr<PictureDownload> Services::fetchPicture(std::string_view address) {
    if (isFetchableAddress(address)) return fetchCheckedPicture(address);
    Log::warning("Refused to fetch picture: " + Log::escape(address));
    auto refused = std::make_shared<PictureDownload>();
    refused->finish(std::nullopt);
    return refused;
}

}  // namespace ka
