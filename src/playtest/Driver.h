#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <ostream>
#include <string>

#include <nlohmann/json.hpp>

#include "Script.h"
#include "Session.h"
#include "TempFolder.h"
#include "Variables.h"
#include "runtime/Geometry.h"

namespace playtest {

// Runs one script file on apps of its own. Each command word has a handler;
// the first failing line stops the file with its number, the command and
// what was found.
class Driver {
public:
    struct Options {
        std::shared_ptr<const rt::Content> content;
        bool verbose = false;
    };

    Driver(Options options, std::ostream& out, std::ostream& err);
    ~Driver();

    // True when every line held. `name` is how messages name the file.
    bool run(const std::string& name, const Script& script);

private:
    using Handler = void (Driver::*)(const std::string& args);

    void runCommand(const std::string& text);
    Session& session();
    void launch(int width, int height);
    void writePresets();
    Value eval(const std::string& expr);
    rt::Point centreOf(const std::string& ref);
    void tapPoint(rt::Point p);
    std::string describe(const rt::DisplayObject* obj) const;

    void start(const std::string& args);
    void restart(const std::string& args);
    void seed(const std::string& args);
    void save(const std::string& args);
    void level(const std::string& args);
    void tap(const std::string& args);
    void dtap(const std::string& args);
    void tapxy(const std::string& args);
    void swipe(const std::string& args);
    void wait(const std::string& args);
    void key(const std::string& args);
    void resize(const std::string& args);
    void background(const std::string& args);
    void foreground(const std::string& args);
    void repeat(const std::string& args);
    void ifCommand(const std::string& args);
    void let(const std::string& args);
    void expect(const std::string& args);
    void shot(const std::string& args);
    void dump(const std::string& args);

    Options options_;
    std::ostream& out_;
    std::ostream& err_;
    std::map<std::string, Handler> handlers_;
    Variables vars_;
    uint64_t seed_ = 1;
    std::map<std::string, nlohmann::json> presets_;  // `save` lines waiting for the next launch
    TempFolder folder_;                               // the progress store of this file's apps
    int width_ = 1136;
    int height_ = 640;
    std::unique_ptr<Session> session_;
};

}  // namespace playtest
