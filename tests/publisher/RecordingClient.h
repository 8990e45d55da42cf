#pragma once
#include <algorithm>
#include <memory>
#include <string>
#include <vector>
#include "publisher/PublisherBridge.h"
#include "publisher/PublisherClient.h"

namespace ka::test {

// Stands for the plug-in in tests: keeps every call as its description ("AdsClassName.loadAds(
// end_game, act)") and answers what the test puts in `answer`.
class RecordingClient : public PublisherClient {
public:
    explicit RecordingClient(std::shared_ptr<std::vector<std::string>> calls) : calls_(std::move(calls)) {}
    PluginAnswer answer;

    PluginAnswer call(const PluginCall& call, PublisherBridge&) override {
        calls_->push_back(describe(call));
        return answer;
    }

private:
    std::shared_ptr<std::vector<std::string>> calls_;
};

// Makes a recording client this engine's plug-in; the returned list fills as the game calls it.
inline std::shared_ptr<std::vector<std::string>> recordPublisherCalls(Engine& engine) {
    auto calls = std::make_shared<std::vector<std::string>>();
    PublisherBridge::instance().setClient(engine, std::make_unique<RecordingClient>(calls));
    return calls;
}

inline long countOf(const std::vector<std::string>& calls, const std::string& call) {
    return std::count(calls.begin(), calls.end(), call);
}

}  // namespace ka::test
