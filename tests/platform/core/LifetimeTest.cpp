/*
 * Sets out what signals, the event dispatcher and the clock guarantee when listeners, owners or
 * senders vanish while they are at work. A listener is tied to an owner object and falls silent
 * once that owner is gone. The clock moves only through advance(), so moments and counts are
 * exact.
 */
#include "platform/core/EventDispatcher.h"
#include "platform/core/Timer.h"

#include <gmock/gmock.h>

namespace brimlux {
namespace {

using testing::ElementsAre;

struct Sender : Object {
    Signal<int> sent;
    int heard = 0;
};

// Ping and Pong use the same type text, "back", so only their class can keep their listeners
// apart.
struct Ping : EventOf<Ping> {
    static constexpr Type BACK{"back"};
    int value = 0;
};

struct Pong : EventOf<Pong> {
    static constexpr Type BACK{"back"};
};

TEST(Signal, HandlerMayDestroyItsSenderAndOwner) {
    auto sender = make<Sender>();
    Object bystander;
    int total = 0;
    // The reference is taken beforehand because sender is null after the reset. The write through
    // it relies on the object lasting until the emission ends. The bystander's listener still
    // runs, so the total is 2 + 2.
    sender->sent.connect(*sender, [&, &self = *sender](int value) {
        sender.reset();
        self.heard = value;
        total += self.heard;
    });
    sender->sent.connect(bystander, [&](int value) { total += value; });

    sender->sent.emit(2);

    EXPECT_EQ(total, 4);
}

// In the first round, listener 1 silences 2 by disconnecting it and 3 by destroying its owner. The
// listener it adds has to wait for the next round, which gives 1, then 1 and 4. The one added in
// that second round isn't heard at all.
TEST(Signal, ListenersMayComeAndGoWhileItIsSent) {
    Signal<> signal;
    Object owner;
    auto mortal = make<Object>();
    std::vector<int> order;
    Connection removed;
    signal.connect(owner, [&] {
        order.push_back(1);
        removed.disconnect();
        mortal.reset();
        signal.connect(owner, [&] { order.push_back(4); });
    });
    removed = signal.connect(owner, [&] { order.push_back(2); });
    signal.connect(*mortal, [&] { order.push_back(3); });

    signal.emit();
    signal.emit();

    EXPECT_THAT(order, ElementsAre(1, 1, 4));
}

TEST(EventDispatcher, RoutesByClassAndHonoursPriorityAndStop) {
    EventDispatcher bus;
    std::vector<int> order;
    bus.on(Pong::BACK, bus, [&] { order.push_back(-1); });
    bus.on(Ping::BACK, bus, [&] { order.push_back(0); });
    const auto stopOnSeven = [&](Ping& event) {
        order.push_back(event.value);
        if (event.value == 7)
            event.stop();
    };
    // Priority 1 puts this ahead of the listener registered earlier. Event 5 reaches both, while 7
    // is stopped before the second.
    bus.on(Ping::BACK, bus, stopOnSeven, 1);

    bus.dispatch(Ping{Ping::BACK, 5});
    bus.dispatch(Ping{Ping::BACK, 7});

    EXPECT_THAT(order, ElementsAre(5, 0, 7));
}

TEST(Clock, DelaysRunAtTheirMomentUnlessEndedOrOrphaned) {
    Runtime runtime;
    Object owner;
    auto mortal = make<Sender>();
    std::vector<double> moments;
    const auto note = [&] { moments.push_back(now().count()); };
    // The inner delay counts from the moment the outer one runs, 30 + 5 = 35, although a single
    // advance covers both.
    after(30ms, owner, [&] { after(5ms, owner, note); });
    after(10ms, owner, note);
    after(20ms, owner, note).disconnect();
    // The captured reference dangles after the reset below, so the call must be dropped together
    // with its owner.
    after(25ms, *mortal, [&self = *mortal] { ++self.heard; });
    mortal.reset();

    runtime.clock().advance(1s);

    EXPECT_THAT(moments, ElementsAre(10, 35));
    EXPECT_FALSE(runtime.clock().nextDue());
}

TEST(Clock, GivesSixtyFramesASecondAndLetsATimerDieInItsTick) {
    Runtime runtime;
    Object owner;
    int frames = 0;
    int ticks = 0;
    everyFrame(owner, [&] { ++frames; });
    auto timer = std::make_unique<Timer>(250ms);
    timer->ticked.connect(owner, [&] {
        // Two seconds hold eight ticks of 250 ms. Destroying the timer inside its third must end
        // the count there.
        if (++ticks == 3)
            timer.reset();
    });
    timer->start();

    runtime.clock().advance(2s);

    EXPECT_EQ(frames, 120);
    EXPECT_EQ(ticks, 3);
}

}
}
