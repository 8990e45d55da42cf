/*
 * In-memory lobby for menu tests: host, join, cancel and lookForGames leave their trace in public
 * fields and at most change status_. The test plays the other side by writing status_, games_ and
 * relayed_, which callers read back through the const getters.
 */
#pragma once
#include <string>
#include <vector>
#include "state/OnlineLobby.h"

namespace ka::test {

// Stands for the program's online play: keeps what the menu asked, shows what the test sets.
class FakeLobby : public OnlineLobby {
public:
    // One fake at a time: a second one would take over instance, and the first to be destroyed
    // would clear it for both.
    FakeLobby() { instance = this; }
    ~FakeLobby() override { instance = nullptr; }
    void host(const Fields& fields) override {
        hosted = fields;
        status_.phase = Phase::Waiting;
    }
    void join(const std::string& entered) override {
        joined.push_back(entered);
        status_.phase = Phase::Waiting;
    }
    void cancel() override {
        ++cancels;
        status_ = {};
    }
    void lookForGames(bool on) override { looking = on; }
    const Status& status() const override { return status_; }
    const std::vector<Game>& games() const override { return games_; }
    bool relayed() const override { return relayed_; }

    static Status failed(const char* problemKey, const char* detail) {
        Status status;
        status.phase = Phase::Failed;
        status.problemKey = problemKey;
        status.detail = detail;
        return status;
    }

    Fields hosted;
    std::vector<std::string> joined;
    int cancels = 0;
    bool looking = false;
    Status status_;
    std::vector<Game> games_;
    bool relayed_ = false;
};

}  // namespace ka::test
