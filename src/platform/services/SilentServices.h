#pragma once
#include <map>
#include <set>
#include <string>
#include <vector>
#include "platform/services/AssetFolder.h"
#include "platform/services/Services.h"

namespace ka {

// For tests: answers what the test sets, records the addresses opened, and holds picture
// fetches until the test finishes them.
class SilentServices : public Services {
public:
    std::string language = "en";
    std::string region = "US";
    std::string ownApplicationId = "com.knockabout.test";
    std::set<std::string, std::less<>> installedPackages;
    // What a fetch of an address delivers when finished; an address not listed fails.
    std::map<std::string, Picture, std::less<>> pictures;
    // Text resources by path; a path not listed is read from the asset folder, when there is one.
    std::map<std::string, std::string, std::less<>> texts;
    std::optional<AssetFolder> assets = AssetFolder::shipped();

    std::string languageCode() const override { return language; }
    std::string regionCode() const override { return region; }
    std::string applicationId() const override { return ownApplicationId; }
    bool isPackageInstalled(std::string_view packageId) const override;
    std::optional<std::string> textResource(std::string_view path) const override;

    const std::vector<std::string>& openedAddresses() const { return opened_; }
    const std::vector<std::string>& fetchedAddresses() const { return fetched_; }
    // Finishes every fetch still in flight, in the order they started.
    void finishFetches();

protected:
    std::shared_ptr<PictureDownload> fetchCheckedPicture(std::string_view address) override;
    void openCheckedAddress(std::string_view address) override { opened_.emplace_back(address); }

private:
    struct PendingFetch {
        std::string address;
        std::shared_ptr<PictureDownload> download;
    };
    std::vector<std::string> opened_;
    std::vector<std::string> fetched_;
    std::vector<PendingFetch> pending_;
};

}  // namespace ka
