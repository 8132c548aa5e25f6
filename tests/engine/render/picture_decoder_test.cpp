/*
 * Checks the picture decoder's queue, in its threaded and in-frame modes, against a fake decode
 * function that opens no files. Names go in through Prefetch, DecodeFor gives time to decode them,
 * and pictures come out through Take (by name) or TakeReady (whichever is ready). The fake records
 * each name it is asked to decode, which is how the tests prove that nothing is decoded twice. Its
 * latches stop a worker in mid-decode, so the threaded cases depend on a known moment and not on
 * luck. The fake has to outlive both the decoder and the pictures, which refer back to it.
 */
#include "engine/render/picture_decoder.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <future>
#include <latch>

namespace vh::test {
namespace {

// A picture that counts how many are alive, so that one left behind shows.
struct FakePicture : DecodedPicture {
    FakePicture(std::string n, std::atomic<int>& count) : name(std::move(n)), alive(count) {
        // The memory limit is counted in this figure: three waiting pictures make 30 bytes.
        bytes = 10;
        ++alive;
    }
    ~FakePicture() override { --alive; }
    std::string name;
    // Set while the picture is being constructed, so it names the thread that ran the decode, not
    // the one that took the result.
    std::thread::id decodedOn = std::this_thread::get_id();
    std::atomic<int>& alive;
};

// Decodes every name but "broken"; records the order, and can hold a name's decode until
// the test lets it go.
struct FakeDecoder {
    std::unique_ptr<DecodedPicture> operator()(const std::string& name) {
        {
            // The lock covers only the recording. It is released before the wait below, so Order()
            // can still be called while a decode is held.
            std::lock_guard lock(mutex);
            order.push_back(name);
        }
        if (name == held) {
            // Tells the test that the decode is under way, then blocks until the test releases it.
            // The latch starts at one and cannot be reset, so a held name may be decoded only once
            // per fake.
            started.count_down();
            release.wait();
        }
        if (name == "broken") return nullptr;
        return std::make_unique<FakePicture>(name, alive);
    }
    std::vector<std::string> Order() {
        std::lock_guard lock(mutex);
        return order;
    }
    PictureDecoder::Decode Function() {
        // Captures the fake by pointer, so the fake must be declared before the decoder and
        // destroyed after it.
        return [this](const std::string& name) { return (*this)(name); };
    }
    std::mutex mutex;
    std::vector<std::string> order;
    std::atomic<int> alive{0};
    std::string held;
    std::latch started{1};
    std::latch release{1};
};

const FakePicture& As(const std::unique_ptr<DecodedPicture>& p) {
    // The pointer must not be null, so the tests assert the picture before they look inside it.
    return static_cast<const FakePicture&>(*p);
}

// 1,048,576 bytes against pictures of 10, so the limit plays no part in tests that use it.
constexpr std::size_t kRoomy = 1 << 20;
constexpr double kAllTheTime = 1000;  // seconds: never reached by a test

TEST(PictureDecoder, EveryNameIsDecodedOnceWhateverTakeFinds) {
    // Ready, queued and never asked for, in both modes: Take always gives the picture and
    // nothing is decoded twice.
    for (auto mode : {PictureDecoder::Mode::Threaded, PictureDecoder::Mode::InFrame}) {
        FakeDecoder fake;
        {
            PictureDecoder decoder(fake.Function(), mode, kRoomy);
            decoder.Prefetch({"sky", "logo", "sky"});
            decoder.DecodeFor(kAllTheTime);
            auto logo = decoder.Take("logo");
            auto sky = decoder.Take("sky");
            auto later = decoder.Take("never_queued");
            ASSERT_TRUE(logo && sky && later);
            EXPECT_EQ(As(logo).name, "logo");
            EXPECT_EQ(As(sky).name, "sky");
            EXPECT_EQ(As(later).decodedOn, std::this_thread::get_id()) << "decoded by the caller";
            auto order = fake.Order();
            // With a worker and the caller both able to decode, the order is not fixed, so the
            // names are compared sorted. "sky" was queued twice and must appear once.
            std::sort(order.begin(), order.end());
            EXPECT_EQ(order, (std::vector<std::string>{"logo", "never_queued", "sky"}));
            EXPECT_EQ(decoder.Queued(), 0u);
            EXPECT_EQ(decoder.WaitingBytes(), 0u);
        }
    }
}

TEST(PictureDecoder, TakeWaitsForTheDecodeInProgressRatherThanDecodingAgain) {
    FakeDecoder fake;
    fake.held = "panel";
    PictureDecoder decoder(fake.Function(), PictureDecoder::Mode::Threaded, kRoomy);
    decoder.Prefetch({"panel"});
    fake.started.wait();
    auto taken = std::async(std::launch::async, [&] { return decoder.Take("panel"); });
    // The worker holds the only decode of "panel": Take cannot answer until it is let go.
    EXPECT_EQ(taken.wait_for(std::chrono::milliseconds(20)), std::future_status::timeout);
    // Has to come before get(): Take is waiting for the worker, and the worker is waiting for this
    // latch.
    fake.release.count_down();
    auto panel = taken.get();
    ASSERT_TRUE(panel);
    // Rules out this thread only. That the async thread did not decode it either follows from the
    // single entry in the order below.
    EXPECT_NE(As(panel).decodedOn, std::this_thread::get_id());
    EXPECT_EQ(fake.Order(), std::vector<std::string>{"panel"});
}

TEST(PictureDecoder, InFrameDecodesInQueueOrderAndHandsReadyOnesOverOldestFirst) {
    FakeDecoder fake;
    PictureDecoder decoder(fake.Function(), PictureDecoder::Mode::InFrame, kRoomy);
    decoder.Prefetch({"c", "a"});
    decoder.Prefetch({"b", "a"});
    // Four names were given, but "a" was still queued from the first call and keeps its place,
    // which leaves c, a, b.
    EXPECT_EQ(decoder.Queued(), 3u);
    decoder.DecodeFor(0);
    EXPECT_TRUE(fake.Order().empty()) << "no time to spare: nothing decoded";
    decoder.DecodeFor(kAllTheTime);
    EXPECT_EQ(fake.Order(), (std::vector<std::string>{"c", "a", "b"}));
    std::string name;
    for (const char* expected : {"c", "a", "b"}) {
        auto ready = decoder.TakeReady(name);
        ASSERT_TRUE(ready);
        EXPECT_EQ(name, expected);
    }
    EXPECT_FALSE(decoder.TakeReady(name));
}

TEST(PictureDecoder, ABrokenPictureIsLeftForTakeAndDecodedOnce) {
    FakeDecoder fake;
    PictureDecoder decoder(fake.Function(), PictureDecoder::Mode::InFrame, kRoomy);
    decoder.Prefetch({"broken", "fine"});
    decoder.DecodeFor(kAllTheTime);
    std::string name;
    auto ready = decoder.TakeReady(name);
    ASSERT_TRUE(ready);
    EXPECT_EQ(name, "fine");
    EXPECT_FALSE(decoder.TakeReady(name)) << "the broken one waits for whoever draws it";
    // Take gives null for it, and the order below still holds "broken" once: the failure was
    // remembered, not tried again.
    EXPECT_FALSE(decoder.Take("broken"));
    EXPECT_EQ(fake.Order(), (std::vector<std::string>{"broken", "fine"}));
}

TEST(PictureDecoder, WhatWaitsDecodedIsBounded) {
    FakeDecoder fake;
    // Pictures of 10 bytes, room for 25: decoding stops at the third until one is taken.
    PictureDecoder decoder(fake.Function(), PictureDecoder::Mode::InFrame, 25);
    decoder.Prefetch({"1", "2", "3", "4", "5"});
    decoder.DecodeFor(kAllTheTime);
    // The limit is checked before a decode starts: 10 and 20 are under 25, so a third begins and
    // brings the total to 30. The overshoot is therefore at most one picture.
    EXPECT_EQ(decoder.WaitingBytes(), 30u);
    EXPECT_EQ(decoder.Queued(), 2u);
    // Dropping the result brings the waiting bytes to 20, which lets exactly one more decode, "4",
    // run before the total is 30 again and "5" stays queued.
    decoder.Take("2");
    decoder.DecodeFor(kAllTheTime);
    EXPECT_EQ(decoder.Queued(), 1u);
    EXPECT_EQ(fake.Order(), (std::vector<std::string>{"1", "2", "3", "4"}));
}

TEST(PictureDecoder, StopsWithWorkQueuedAndFreesWhatWaits) {
    FakeDecoder fake;
    fake.held = "first";
    std::vector<std::string> many{"first"};
    for (int i = 0; i < 100; ++i) many.push_back("n" + std::to_string(i));
    auto decoder =
        std::make_unique<PictureDecoder>(fake.Function(), PictureDecoder::Mode::Threaded, kRoomy);
    decoder->Prefetch(many);
    fake.started.wait();
    // Destroyed on another thread so that this one is free to release the held decode. A
    // destructor that waits for its worker would otherwise never return. Release and reset may
    // happen in either order, so the number of names decoded is not fixed and only the count of
    // living pictures is checked.
    auto stopped = std::async(std::launch::async, [&] { decoder.reset(); });
    fake.release.count_down();
    stopped.get();
    EXPECT_EQ(fake.alive, 0) << "nothing decoded is left behind";
}

}  // namespace
}  // namespace vh::test
