/*
 * Exercises the bridge through which classes, objects and methods of the platform are reached by
 * name, with PlatformClassValue carrying arguments and results. The tests install the desktop SDK
 * as the back end, fetch its object through getInstance and hand it RecordingProxy listeners to
 * see what is called back, and on which thread. The installed back end is shared by the whole
 * process, so the fixture removes it after each test.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "platform/Log.h"
#include "platform/PlatformClassBridge.h"
#include "platform/desktopsdk/DesktopSdkBackend.h"

using namespace zg;

namespace {

// Records what the platform side calls, and on which thread.
struct RecordingProxy : PlatformClassProxy {
    explicit RecordingProxy(std::string iface) : PlatformClassProxy(std::move(iface)) {}
    PlatformClassValue invoke(std::string_view method, const PlatformClassArgs& args) override {
        lastMethod = std::string(method);
        lastArgs = args;
        thread = std::this_thread::get_id();
        // Raised last, so a thread that reads the new count also sees the method, arguments and
        // thread stored before it.
        calls.fetch_add(1);
        return {};
    }
    std::string lastMethod;
    PlatformClassArgs lastArgs;
    std::thread::id thread;
    std::atomic<int> calls{0};
};

class PlatformClassBridgeTest : public ::testing::Test {
protected:
    // The test without a back end relies on this, as it expects to start with none installed.
    void TearDown() override { PlatformClassBridge::install(nullptr); }
};

TEST_F(PlatformClassBridgeTest, WrongKindReadsAsFallbackWithALogLine) {
    int errors = 0;
    // The sink refers to the local counter, so the old sink must be put back before this test
    // returns.
    auto old = Log::setSink([&](LogLevel l, std::string_view) { errors += l == LogLevel::Error; });
    const PlatformClassValue text("yes");
    EXPECT_FALSE(text.asBool("isAdsEnabled"));
    EXPECT_EQ(PlatformClassValue().asString("getUserId"), "");
    EXPECT_EQ(PlatformClassValue(true).asObject("getInstance"), nullptr);
    EXPECT_FLOAT_EQ(PlatformClassValue(3).asFloat(), 3.0f);  // an int widens, no complaint
    Log::setSink(old);
    // The bool, string and object reads each log one error; the int read as a float logs none.
    EXPECT_EQ(errors, 3);
    EXPECT_STREQ(text.kindName(), "string");
}

TEST_F(PlatformClassBridgeTest, NoBackEndOrUnknownClassAnswersNone) {
    // With nothing installed, the lookup still gives a class that can be called, and the call
    // answers null.
    EXPECT_EQ(PlatformClassBridge::findClass("com.lumora.sdk.LumoraSDK")
                  .callStatic<PlatformObjectRef>("getInstance"),
              nullptr);
    installDesktopSdk();
    PlatformClass missing = PlatformClassBridge::findClass("com.example.Nothing");
    EXPECT_FALSE(missing.exists());
    // An unknown class and, below, an unknown method both answer none, so a caller need not check
    // exists() first.
    EXPECT_TRUE(missing.invokeStatic("getInstance", {}).isNone());
    auto sdk = PlatformClassBridge::findClass("com.lumora.sdk.LumoraSDK")
                   .callStatic<PlatformObjectRef>("getInstance");
    ASSERT_NE(sdk, nullptr);
    EXPECT_EQ(sdk->className(), "com.lumora.sdk.LumoraSDK");
    EXPECT_TRUE(sdk->invoke("noSuchMethod", {}).isNone());
}

TEST_F(PlatformClassBridgeTest, DesktopSdkStartsOnTheCallingThreadAndAnswersContactFromAWorker) {
    DesktopSdkSettings s;
    s.contactText = "contact";
    auto backend = installDesktopSdk(s);
    auto sdk = PlatformClassBridge::findClass("com.lumora.sdk.LumoraSDK")
                   .callStatic<PlatformObjectRef>("getInstance");
    ASSERT_NE(sdk, nullptr);
    EXPECT_FALSE(sdk->call<bool>("isSupport", "exit"));
    EXPECT_TRUE(sdk->call<bool>("isAdsEnabled"));

    auto init = std::make_shared<RecordingProxy>("com.lumora.sdk.IInitListener");
    sdk->call("init", PlatformClassBridge::currentActivity(), init);
    // Checked without waiting: the listener has to be called before init returns, on this same
    // thread.
    ASSERT_EQ(init->calls.load(), 1);
    EXPECT_EQ(init->lastMethod, "onInitialized");
    EXPECT_EQ(init->thread, std::this_thread::get_id());
    PlatformObjectRef user = init->lastArgs.at(0).asObject();
    ASSERT_NE(user, nullptr);
    EXPECT_EQ(user->call<std::string>("getUserId"), s.userId);

    auto cs = std::make_shared<RecordingProxy>("com.lumora.sdk.ICSPhoneUiListener");
    sdk->call("CSContactInformationAPI", cs);
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    // The contact answer comes from a worker, so wait until none is running. The limit of two
    // seconds makes a stuck worker fail the test instead of hanging it.
    while (backend->runningWorkers() > 0 && std::chrono::steady_clock::now() < end)
        std::this_thread::yield();
    ASSERT_EQ(cs->calls.load(), 1);
    EXPECT_EQ(cs->lastMethod, "onSucceed");
    EXPECT_EQ(cs->lastArgs.at(0).asString(), "contact");
    EXPECT_NE(cs->thread, std::this_thread::get_id());
}

}  // namespace
