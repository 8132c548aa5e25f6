// Cost of one headless frame with 1,000 live objects, each running a per-frame handler and a
// timed sequence, and of loading a scene of 1,000 objects from its JSON text.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include "engine/core/log.hpp"
#include "engine/platform/assets.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/scene/world.hpp"
#include "engine/serial/component_registry.hpp"
#include "engine/serial/reflect.hpp"
#include "engine/serial/scene_library.hpp"

namespace vh {
namespace {

// The load both benchmarks put on a World: an Update every frame plus an endless coroutine begun
// in Start. Only speed goes through Reflect, so a scene file can set it; ticks is run-time state.
struct Spinner : Behaviour {
    float speed = 1;
    int ticks = 0;
    void Start() override { StartCoroutine(Pulse()); }
    void Update() override { transform().localRotation += speed; }
    // Never finishes. At 1/60 s a frame, the 0.05 s wait spans about three frames, so most frames
    // find the sequence still waiting.
    Co Pulse() {
        for (;;) {
            ++ticks;
            co_await WaitSeconds(0.05f);
        }
    }
    void Reflect(Reflector& r) override { r.Field("speed", speed); }
};

void BM_HeadlessFrame1000Objects(benchmark::State& state) {
    Log::SetEcho(false);
    World world;
    world.MakeCurrent();
    for (int i = 0; i < 1000; ++i) world.CreateObject("Spinner")->AddComponent<Spinner>();
    // One untimed frame first, so work done only in a first frame stays out of the figures.
    world.Frame(1.f / 60.f);
    for (auto _ : state) world.Frame(1.f / 60.f);
    state.counters["objects"] = 1000;
}
BENCHMARK(BM_HeadlessFrame1000Objects)->Unit(benchmark::kMicrosecond);

// A scene file of 1,000 objects under 100 parents, each with one component.
std::filesystem::path WriteBigScene() {
    // The folder name is fixed, so a later run overwrites the same two files instead of piling up
    // new ones.
    auto root = std::filesystem::temp_directory_path() / "vornhold-bench-scene";
    std::filesystem::create_directories(root / "scenes");
    std::ofstream(root / "scenes" / "build.json") << R"(["Big"])";
    std::ofstream out(root / "scenes" / "Big.json");
    out << R"({"objects": [)";
    for (int p = 0; p < 100; ++p) {
        // The comma goes before every group but the first, which keeps the array valid JSON.
        out << (p ? "," : "") << R"({"name": "Group)" << p << R"(", "children": [)";
        for (int c = 0; c < 10; ++c)
            out << (c ? "," : "") << R"({"name": "Item)" << c << R"(", "position": [)" << c
                << R"(, 1, 0], "components": [{"type": "Spinner", "speed": 2}]})";
        out << "]}";
    }
    out << "]}";
    // The stream closes on return, so Big.json is complete on disk before the caller passes this
    // folder to Assets.
    return root;
}

void BM_LoadScene1000Objects(benchmark::State& state) {
    Log::SetEcho(false);
    // The name must match the "type" written in Big.json, and it has to be registered before the
    // scene is loaded.
    ComponentRegistry::Instance().Add<Spinner>("Spinner");
    Assets::SetRoot(WriteBigScene());
    for (auto _ : state) {
        // World and library are built anew each pass, so making and destroying them is part of the
        // measured time.
        World world;
        world.MakeCurrent();
        SceneLibrary library;
        world.scenes().SetSource(&library);
        world.scenes().LoadScene("Big");
        world.scenes().ProcessOperations();
        benchmark::DoNotOptimize(world.BehaviourCount());
    }
}
BENCHMARK(BM_LoadScene1000Objects)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vh
