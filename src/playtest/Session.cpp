/*
 * Builds one running app in order of dependency, platform and classes first, then the app, then
 * the probe made from it, and takes app and probe down in reverse.
 */
#include "Session.h"

#include "Failure.h"
#include "runtime/ContentLoader.h"

namespace playtest {

Session::Session(const Setup& setup)
    : platform_(std::make_unique<rt::headless::HeadlessPlatform>(setup.dataDir)), hooks_(makeGameHooks()) {
    platform_->echoTrace = setup.verbose;
    rt::DeviceFacts& f = platform_->deviceFacts();
    f.stageWidth = f.fullScreenWidth = setup.width;
    f.stageHeight = setup.height;
    hooks_->registerClasses(registry_);
    // The check needs the game's classes registered, and has to pass before an App is built on
    // them.
    if (std::string fault = registry_.check(*setup.content); !fault.empty()) throw Failure(rt::oneLine(fault));
    app_ = std::make_unique<rt::App>(*platform_, setup.content, registry_, setup.seed);
    app_->start();
    probe_ = hooks_->probe(*app_);
}

Session::~Session() {
    probe_.reset();
    app_.reset();
}

void Session::resize(int w, int h) {
    rt::DeviceFacts& f = platform_->deviceFacts();
    f.stageWidth = f.fullScreenWidth = w;
    f.stageHeight = h;
    app_->resize(w, h);
}

// soundsRead_ is kept between calls as an index into the recording, so each play is handled once.
// Music is passed over but still counts as read.
std::vector<std::string> Session::takeSounds() {
    const auto& plays = platform_->recording().plays();
    std::vector<std::string> out;
    for (; soundsRead_ < plays.size(); ++soundsRead_)
        if (!plays[soundsRead_].music) out.push_back(plays[soundsRead_].cls);
    return out;
}

}  // namespace playtest
