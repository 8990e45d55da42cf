/*
 * Stands in for the device with answers held in plain fields. A fetch is recorded and parked, and
 * finishes only when finishFetches looks its address up in pictures, so entries added after the
 * request still count.
 */
#include "platform/services/SilentServices.h"

namespace ka {

bool SilentServices::isPackageInstalled(std::string_view packageId) const {
    return packageId == ownApplicationId || installedPackages.contains(packageId);
}

std::shared_ptr<PictureDownload> SilentServices::fetchCheckedPicture(std::string_view address) {
    auto download = std::make_shared<PictureDownload>();
    fetched_.emplace_back(address);
    pending_.push_back({std::string(address), download});
    return download;
}

std::optional<std::string> SilentServices::textResource(std::string_view path) const {
    // A listed text wins over the asset folder, even when it is empty.
    if (auto found = texts.find(path); found != texts.end()) return found->second;
    if (assets) return assets->read(path);
    return std::nullopt;
}

void SilentServices::finishFetches() {
    // Taken out first, so pending_ is already empty while the downloads finish.
    std::vector<PendingFetch> finishing = std::move(pending_);
    pending_.clear();
    for (auto& fetch : finishing) {
        auto found = pictures.find(fetch.address);
        fetch.download->finish(found == pictures.end() ? std::nullopt : std::optional<Picture>(found->second));
    }
}

}  // namespace ka
