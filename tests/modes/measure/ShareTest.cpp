/*
 * Drives the sharing of a measured room through the buttons a user presses and reads back the PIN
 * text, the error panel and the clipboard. The fake HTTP client holds the prepared replies, and
 * Hold and Release decide when they arrive, so a test can act while an upload is still under way.
 */
#include <QClipboard>
#include <QGuiApplication>

#include <gmock/gmock.h>

#include "MeasureFixture.h"
#include "support/LogCapture.h"
#include "support/Matchers.h"

namespace kavrel::ARMeasure {
namespace {

class SharingTheRoom : public MeasureFixture {
protected:
    SharingTheRoom() { MeasureOutline(); }

    // Built once from the address set at this moment; a later change to the settings does not
    // alter it.
    const QString url = general.OnlinePlatformUrl + ARMeasurePinCodeProvider::POST_URL;
    const test::LogCapture log;
};

TEST_F(SharingTheRoom, OnlyAPinThatHasArrivedIsCopied) {
    QGuiApplication::clipboard()->setText("before");
    http.Reply(url, R"({"pin": 4711})");
    http.Hold();
    Press("shareRoomButton");
    // The dots are only a placeholder, so copying now must leave the clipboard alone.
    Press("copyButton");
    EXPECT_EQ(TextOf("pinCode"), "...");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "before");

    http.Release();
    Press("copyButton");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "4711");
    // After a copy the button is away for about five seconds: still gone at 4.8, back at 5.1.
    Advance(Seconds(4.8));
    EXPECT_FALSE(Find("copyButton"));
    Advance(Seconds(0.3));
    EXPECT_TRUE(Find("copyButton"));
}

TEST_F(SharingTheRoom, AFailureIsShownForAWhileAndLosesNothing) {
    // The empty entry stands for a failed request; the others arrive but hold no usable PIN.
    for (const QByteArray reply : {"", "<html>", "[1]", R"({"code": 1})", R"({"pin": null})"}) {
        SCOPED_TRACE(reply.toStdString());
        reply.isEmpty() ? http.Fail(url, 500) : http.Reply(url, reply);
        Press("shareRoomButton");
        Advance(Seconds(2.8));
        EXPECT_TRUE(Find("errorPanel"));
        Advance(Seconds(0.3));
        EXPECT_FALSE(Find("errorPanel"));
        EXPECT_EQ(TextOf("pinCode"), "...");
        PressEscape();
    }
    // A PIN sent as text keeps its leading zeros, where a number would lose them.
    http.Reply(url, R"({"pin": "007"})");
    Press("shareRoomButton");
    EXPECT_EQ(TextOf("pinCode"), "007");
    // Equal form data in the first and last upload shows that the failures left the room intact.
    EXPECT_EQ(http.Requests.back().Form.at(0).Data, http.Requests.front().Form.at(0).Data);
}

TEST_F(SharingTheRoom, AnOvertakenUploadChangesNothing) {
    for (const bool fails : {false, true}) {
        // An address of its own lets the first upload be held while the second one is answered.
        general.OnlinePlatformUrl = "http://slow/";
        const QString slow = general.OnlinePlatformUrl + ARMeasurePinCodeProvider::POST_URL;
        fails ? http.Fail(slow) : http.Reply(slow, R"({"pin": "old"})");
        http.Hold(slow);
        Press("shareRoomButton");
        Press("closeButton");

        general = {};
        http.Reply(url, R"({"pin": "new"})");
        Press("shareRoomButton");
        // The old answer, be it a PIN or a failure, arrives only now, when the new PIN is already
        // showing.
        http.Release();
        EXPECT_EQ(TextOf("pinCode"), "new");
        EXPECT_FALSE(Find("errorPanel"));
        Press("closeButton");
    }
}

}  // namespace
}  // namespace kavrel::ARMeasure
