/*
 * Checks how long mediators and commands live, by having them write to one shared Log and
 * comparing its lines in order. The context maps the views and events to them in startup, and the
 * clock is advanced by hand, so the timers run without real waiting.
 */
#include "platform/core/Timer.h"
#include "platform/display/Stage.h"
#include "platform/mvc/Command.h"
#include "platform/mvc/Mediator.h"

#include <gmock/gmock.h>

namespace brimlux {
namespace {

using testing::ElementsAre;

struct Log : Object {
    std::vector<std::string> lines;
};

struct Request : EventOf<Request> {
    static constexpr Type SLOW{"slow"};
    static constexpr Type QUICK{"quick"};
};

struct Menu : Container {};
struct SubMenu : Menu {};

struct MenuMediator : Mediator<Menu> {
    using Mediator::Mediator;

    void onRegister() override {
        get<Log>().lines.emplace_back("registered");
        bus().on(Request::QUICK, *this, [this] {
            // Taking the view off the stage ends this mediator's work, which is why the second
            // QUICK adds no "closed". The rest of the handler still runs.
            view().removeFromParent();
            get<Log>().lines.emplace_back("closed");
        });
    }
};

struct WaitingCommand : Command<Request> {
    using Command::Command;

    void execute() override {
        if (event().type() == Request::SLOW)
            detain();
        // A QUICK command is not detained, so it is gone before either timer fires. A SLOW one
        // logs after 1s, and its release stops the 2s timer.
        after(1s, *this, [this] {
            release();
            get<Log>().lines.emplace_back(event().type().name);
        });
        after(2s, *this, [this] { get<Log>().lines.emplace_back("too late"); });
    }
};

struct TestContext : Context {
    using Context::Context;

    void startup() override {
        mapSingleton<Log>();
        mapView<Menu, MenuMediator>();
        mapEvent<WaitingCommand>(Request::SLOW, Request::QUICK);
        Context::startup();
    }
};

TEST(Context, MediatorsLiveWithTheirViewsAndCommandsUntilReleased) {
    Runtime runtime;
    const auto root = make<Container>();
    const auto menu = root->add<Menu>();
    root->add<SubMenu>();
    const auto context = make<TestContext>(root);
    Stage::current().addChild(root);
    // Adding a child that is already there must not register its mediator again.
    root->addChild(menu);

    for (const auto type : {Request::QUICK, Request::QUICK, Request::SLOW})
        context->bus().dispatch(Request{type});
    runtime.clock().advance(5s);
    root->addChild(menu);

    EXPECT_THAT(context->get<Log>().lines, ElementsAre("registered", "closed", "slow", "registered"));
}

}
}
