#include "app/WindowRun.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include "app/FreshEngine.h"
#include "app/OnlinePlay.h"
#include "platform/Engine.h"
#include "platform/PageCard.h"
#include "platform/Scene.h"
#include "platform/net/NetLink.h"
#include "state/DesktopOverlay.h"
#include "state/GameManager.h"
#include "text/ResourceManager.h"
#include "platform/Settings.h"
#include "platform/audio/AudioBackend.h"

namespace ka {
namespace {

// KA_FRAME_STATS=N measures the first N frames, prints their times and ends the run
// (bench/window_frame_time.sh).
std::optional<FrameStats> frameStatsRequested() {
    const char* frames = std::getenv("KA_FRAME_STATS");
    // atoi gives 0 for text that is not a number, so such a value turns measuring off just as zero
    // or a negative one does.
    if (!frames || std::atoi(frames) <= 0) return std::nullopt;
    return FrameStats(std::atoi(frames));
}

}  // namespace

WindowRun::WindowRun(std::shared_ptr<Engine> engine, const RunOptions& options, const GameFieldRegistry& fields,
                     const RunSetup& setup, const InputScript* script, std::shared_ptr<NetLink> link)
    : engine_(std::move(engine)),
      options_(options),
      fields_(fields),
      window_({.fonts = FontPaths::fromSettings(engine_->settings(), engine_->fontDir())}),
      lobby_(options, fields, std::cerr) {
    if (!window_.ready()) {
        std::fprintf(stderr, "error: no window could be opened\n");
        return;
    }
    // Inside out: the window, the keys and pads, a script, the match, the recorder.
    desktop_.emplace(engine_->settings(), &window_);
    hands_ = &*desktop_;
    std::vector<const StickFingers*> sources{&desktop_->fingers()};
    if (script) {
        hands_ = &scripted_.emplace(*script, hands_);
        sources.push_back(&scripted_->fingers());
    }
    FrontEnd* front = hands_;
    if (link) {
        beginMatch(std::move(link), setup, OnlinePlay::role(options));
        front = &*match_;
        sources = {&match_->fingers()};
    }
    if (!options.recordScript.empty()) {
        recordScript_ = options.recordScript;
        front = &recorder_.emplace(options.recordScript, setup.seed, setup.fields, sources, front);
        if (!recorder_->ready()) {
            std::fprintf(stderr, "error: %s: cannot be written\n", options.recordScript.string().c_str());
            return;
        }
    }
    engine_->setFrontEnd(front);
    engine_->setAudio(AudioBackend::openDevice());
    OnlineLobby::instance = &lobby_;
    // A page's address asked for an online game (?relay=...&host, or &join=CODE): the lobby opens
    // it a frame at a time, and the page's card says how it goes.
    if (!match_ && options.online()) {
        pageCard_ = true;
        if (options.host) {
            lobby_.host(setup.fields);
        } else {
            lobby_.join(options.joinHost);
        }
    }
    stats_ = frameStatsRequested();
    last_ = std::chrono::steady_clock::now();
    ready_ = true;
}

WindowRun::~WindowRun() {
    if (match_ && match_->playing()) {
        match_->leave("you closed the game");
        link_->close();
    }
    if (OnlineLobby::instance == &lobby_) OnlineLobby::instance = nullptr;
    engine_->setStepGate(nullptr);
    engine_->setFrontEnd(nullptr);
}

// This side's keys, pads and script are its hands: the match plays them a few steps later.
void WindowRun::beginMatch(std::shared_ptr<NetLink> link, const RunSetup& setup, LockstepMatch::Role role) {
    link_ = std::move(link);
    desktop_->setPlacesFingers(false);
    std::vector<LockstepMatch::Source> own{{&desktop_->fingers(), true}};
    if (scripted_) {
        scripted_->setPlacesFingers(false);
        own.push_back({&scripted_->fingers(), false});
    }
    match_.emplace(*link_, OnlinePlay::matchSetup(role, options_.dataDir, setup), own, hands_);
    engine_->setStepGate(&*match_);
    startNoticeShown_ = false;
    matchEnded_ = false;
}

// The menu's engine goes first: the game state of the new one must be built from the header
// alone, as on the other side. A recording covers the run up to here.
void WindowRun::startMenuMatch(MenuOnline::Ready ready) {
    if (pageCard_) PageCard::hide();
    pageCard_ = false;
    std::fprintf(stderr, "online: the match starts, this side plays %s\n", ready.host ? "blue" : "red");
    if (recorder_) {
        finish();
        recorder_.reset();
    }
    engine_->setStepGate(nullptr);
    engine_->setFrontEnd(nullptr);
    match_.reset();
    // The sound device goes over to the new engine: closed and opened again, a browser could still
    // call the closed one's audio callback (and trap in it).
    std::unique_ptr<AudioBackend> audio = engine_->releaseAudio();
    audio->stopAll();
    const SceneRegistry& scenes = engine_->scenes();
    engine_.reset();
    engine_ = FreshEngine::make(options_, ready.setup, scenes, fields_, "GamePlay");
    beginMatch(std::move(ready.link), ready.setup, ready.host ? LockstepMatch::Role::Host : LockstepMatch::Role::Join);
    engine_->setFrontEnd(&*match_);
    engine_->setAudio(std::move(audio));
}

void WindowRun::showPageCard() {
    const OnlineLobby::Status& status = lobby_.status();
    std::string kind;
    std::string detail;
    if (status.phase == OnlineLobby::Phase::Waiting && options_.host) {
        kind = status.room.empty() ? "online-connecting" : "online-room";
        detail = status.room;
    } else if (status.phase == OnlineLobby::Phase::Waiting) {
        kind = "online-joining";
        detail = options_.joinHost;
    } else if (status.phase == OnlineLobby::Phase::Failed) {
        kind = "online-failed";
        detail = ResourceManager::GetString(status.problemKey) + (status.detail.empty() ? "" : " (" + status.detail + ")");
    }
    if (kind.empty() || (kind == cardKind_ && detail == cardDetail_)) return;
    cardKind_ = kind;
    cardDetail_ = detail;
    PageCard::show(kind, detail);
}

void WindowRun::endOnlineMatch() {
    matchEnded_ = true;
    std::fprintf(stderr, "online: %s\n", OnlinePlay::summary(*match_, *link_, engine_->stepCount()).c_str());
    if (DesktopOverlay* overlay = DesktopOverlay::instance.get()) {
        overlay->showNotice(ResourceManager::GetString(OnlinePlay::endNoticeKey(match_->end())));
    }
    link_->close();
    engine_->setStepGate(nullptr);
    desktop_->setPlacesFingers(true);
    if (scripted_) scripted_->setPlacesFingers(true);
    // Back to the menu, where the game plays on by itself.
    if (GameManager* state = GameManager::instance.get()) state->OnlineMatch = false;
    if (engine_->scene().name() == "GamePlay") engine_->loadScene("Menu1");
}

bool WindowRun::finish() {
    if (!recorder_ || recorder_->finish()) return true;
    std::fprintf(stderr, "error: %s: cannot be written\n", recordScript_.string().c_str());
    return false;
}

bool WindowRun::frame() {
    using Clock = std::chrono::steady_clock;
    Clock::time_point now = Clock::now();
    double elapsed = std::chrono::duration<double>(now - last_).count();
    last_ = now;
    // After a long gap (a hidden page, whose frames the browser stops; a sleeping machine) the game
    // goes on from where it stopped, as a paused app does, instead of catching up.
    constexpr double kPauseGap = 0.5;
    if (elapsed > kPauseGap) elapsed = 0;
    engine_->runFrame(elapsed);
    DesktopOverlay* overlay = DesktopOverlay::instance.get();
    if (match_ && !startNoticeShown_ && overlay) {
        overlay->showNotice(ResourceManager::GetString(match_->role() == LockstepMatch::Role::Host ? "online_you_blue" : "online_you_red"));
        startNoticeShown_ = true;
    }
    // Once, whether or not the line has closed already (the relay says at once that the other has gone).
    if (match_ && !match_->playing() && !matchEnded_) endOnlineMatch();
    lobby_.service();
    if (pageCard_) showPageCard();
    if (std::optional<MenuOnline::Ready> ready = lobby_.ready()) startMenuMatch(std::move(*ready));
    if (stats_) {
        stats_->record(std::chrono::duration<double>(Clock::now() - now).count());
        if (stats_->complete()) {
            std::printf("%s\n", stats_->summary().c_str());
            engine_->requestQuit();
        }
    }
    return !engine_->quitRequested();
}

}  // namespace ka
