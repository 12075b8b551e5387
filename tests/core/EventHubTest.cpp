/*
 * Checks how the event hub delivers messages, to whom and in which order, and what happens when
 * handlers fail, unsubscribe or publish during a delivery. Most handlers do no more than write
 * their name into one shared list, and a test publishes a message and compares that list. A
 * published message goes to the proxy's tap first and then to the subscribers of its class and
 * base classes.
 */
#include <atomic>
#include <thread>

#include <gmock/gmock.h>

#include "core/events/EventHub.h"
#include "core/events/Subscriptions.h"
#include "core/events/messages/Messages.h"
#include "core/events/messages/TooltipMessages.h"

namespace kavrel {
namespace {

using testing::ElementsAre;

// Each T makes a class of its own, so a subscriber to the int message must not receive the float
// one.
template <class T>
using Carrying = Message<"Carrying", T>;

// `Proxy` has to be declared before `Hub`, which is built from it. The handlers from Note write to
// `Calls` without a lock, so they suit tests with one thread.
struct EventHubTest : testing::Test {
    auto Note(std::string name) {
        return [this, name = std::move(name)](const IEventMessage&) { Calls.push_back(name); };
    }
    std::vector<std::string> CallsFor(const IEventMessage& message) {
        Hub.Publish(message);
        // The list is emptied as it is returned, so the next call reports its own message alone.
        return std::exchange(Calls, {});
    }

    EventProxy Proxy;
    EventHub Hub{Proxy};
    std::vector<std::string> Calls;
    const DownloadErrorEvent Failed{this};
    const DownloadCancelledEvent Cancelled{this};
};

TEST_F(EventHubTest, DeliversByClassInSubscriptionOrderAfterTheTap) {
    const Connection tap = Proxy.OnProxyMessageReceived(Note("tap"));
    // The tap hears a message even when nobody has subscribed.
    EXPECT_THAT(CallsFor(Failed), ElementsAre("tap"));

    const auto first = Hub.Subscribe<DownloadErrorEvent>(Note("first"));
    Hub.Subscribe<EventMessageBase>(Note("base"));
    Hub.Subscribe<DownloadErrorEvent>(Note("last"));
    Hub.Subscribe<Carrying<int>>(Note("int"));
    EXPECT_THAT(CallsFor(Failed), ElementsAre("tap", "first", "base", "last"));
    EXPECT_THAT(CallsFor(Carrying<float>(this, 1)), ElementsAre("tap", "base"));

    EventHub other(Proxy);
    // A token from another hub removes nothing here, although both hubs share the proxy.
    // Unsubscribing `first` twice must have no further effect either.
    Hub.Unsubscribe(other.Subscribe<DownloadErrorEvent>(Note("other")));
    Hub.Unsubscribe(first);
    Hub.Unsubscribe(first);
    EXPECT_THAT(CallsFor(Failed), ElementsAre("tap", "base", "last"));
}

TEST_F(EventHubTest, AHandlersFailureIsDroppedButTheTapsStopsTheMessage) {
    Hub.Subscribe<DownloadErrorEvent>([](const auto&) { throw Error("handler"); });
    Hub.Subscribe<DownloadErrorEvent>(Note("later"));
    EXPECT_THAT(CallsFor(Failed), ElementsAre("later"));

    const Connection tap = Proxy.OnProxyMessageReceived([](const auto&) { throw Error("tap"); });
    // An error in the tap reaches the publisher, and the handlers are not called at all. An error
    // in a handler stays hidden and does not keep the later ones from running.
    EXPECT_THROW(Hub.Publish(Failed), Error);
    EXPECT_THAT(Calls, testing::IsEmpty());
}

TEST_F(EventHubTest, ChangesDuringADeliveryHoldFromTheNextMessageUnlessTheSubscriberIsGone) {
    Subscriptions changer;
    Subscriptions cleared;
    auto destroyed = std::make_unique<Subscriptions>();
    // This handler is called first and changes the rest of its own delivery. The message it
    // publishes is delivered at once, so "nested" comes first. "cleared" is still called, as its
    // Subscriptions object is alive, but "destroyed" is not. "added" has to wait for the next
    // message, and by then the handler itself is gone, so there is no second "nested".
    changer.Add<DownloadErrorEvent>(Hub, [&] {
        changer.Clear();
        cleared.Clear();
        destroyed->Clear();
        destroyed.reset();
        Hub.Subscribe<DownloadErrorEvent>(Note("added"));
        Hub.Publish(Cancelled);
    });
    cleared.Add<DownloadErrorEvent>(Hub, Note("cleared"));
    destroyed->Add<DownloadErrorEvent>(Hub, Note("destroyed"));
    Hub.Subscribe<DownloadCancelledEvent>(Note("nested"));

    EXPECT_THAT(CallsFor(Failed), ElementsAre("nested", "cleared"));
    EXPECT_THAT(CallsFor(Failed), ElementsAre("added"));
}

TEST_F(EventHubTest, SubscriptionsMayOutliveTheHubOrBeOwnedByAHandler) {
    Subscriptions survivor;
    {
        EventHub shortLived(Proxy);
        survivor.Add<DownloadErrorEvent>(shortLived, Note("survivor"));
    }
    // The hub no longer exists here, so clearing must not reach into it.
    survivor.Clear();

    auto owned = std::make_shared<Subscriptions>();
    owned->Add<DownloadErrorEvent>(Hub, Note("owned"));
    // The handler holds the last reference to the Subscriptions, so removing it also ends the
    // subscription "owned" while the hub is still busy with the removal.
    Hub.Unsubscribe(Hub.Subscribe<DownloadErrorEvent>([owned = std::move(owned)](const auto&) {}));
    EXPECT_THAT(CallsFor(Failed), testing::IsEmpty());
}

TEST_F(EventHubTest, RefusesEmptyArguments) {
    const auto refuses = [&](auto call, const char* argument) {
        EXPECT_THAT(call, testing::ThrowsMessage<ArgumentError>(testing::StrEq(argument)));
    };
    refuses([] { DownloadErrorEvent{nullptr}; }, "sender");
    refuses([&] { Hub.Subscribe<DownloadErrorEvent>({}); }, "deliveryAction");

    // The empty token stands between two good ones. The tokens are handled in order, so "before"
    // is already unsubscribed when the error is thrown, and "after" stays.
    const std::vector tokens{Hub.Subscribe<DownloadErrorEvent>(Note("before")), EventSubscriptionToken(),
                             Hub.Subscribe<DownloadErrorEvent>(Note("after"))};
    refuses([&] { Hub.UnsubscribeAll(tokens); }, "subscriptionToken");
    EXPECT_THAT(CallsFor(Failed), ElementsAre("after"));
}

TEST_F(EventHubTest, LosesNoMessageWhenUsedFromSeveralThreads) {
    std::atomic_int received = 0;
    Hub.Subscribe<DownloadErrorEvent>([&](const auto&) { ++received; });
    std::vector<std::jthread> threads(4);
    for (auto& thread : threads) {
        thread = std::jthread([this] {
            for (int i = 0; i < 500; ++i) {
                // Adds and removes a handler around each message, so the list of subscribers
                // changes while other threads are delivering.
                const auto token = Hub.Subscribe<DownloadErrorEvent>([](const auto&) {});
                Hub.Publish(Failed);
                token.Dispose();
            }
        });
    }
    // Destroying a jthread joins it, so the counter is final when it is read: 4 threads times 500
    // messages are 2000.
    threads.clear();
    EXPECT_EQ(received, 2000);
}

TEST_F(EventHubTest, AMessageTellsItsFullNameAndScalarContent) {
    using Scalar = IEventMessage::Scalar;
    EXPECT_EQ(ShowTileTooltipEvent(this).FullTypeName(),
              "com.kavrel.merovan.Services.EventBus.Messages.Tooltips.ShowTileTooltipEvent");
    EXPECT_EQ(PreparationCompleteEvent(this).FullTypeName(),
              "com.kavrel.merovan.Services.EventBus.Messages.ARPlan.PreparationCompleteEvent");
    EXPECT_EQ(QRCodeScanningStateChanged(this, true).ScalarContent(), Scalar(true));
    // An enumeration value is told as its number, here 1. A progress message has content but no
    // scalar for it.
    EXPECT_EQ(ARModeSwitchEvent(this, ARToggleMode::Right).ScalarContent(), Scalar(1));
    EXPECT_EQ(DownloadProgressEvent(this, 1).ScalarContent(), std::nullopt);
    EXPECT_EQ(Failed.ScalarContent(), std::nullopt);
}

}  // namespace
}  // namespace kavrel
