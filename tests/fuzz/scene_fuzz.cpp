// Any text as a scene file or a template: objects are built (engine components and a
// probe with a field of every kind), references bound, and problems only logged.
#include <cstdint>
#include <string_view>

#include "engine/core/log.hpp"
#include "engine/platform/assets.hpp"
#include "engine/scene/world.hpp"
#include "engine/serial/component_registry.hpp"
#include "engine/serial/json_file.hpp"
#include "engine/serial/object_builder.hpp"
#include "engine/serial/scene_library.hpp"
#include "tests/engine/serial/test_probe.hpp"

namespace {

bool Ready() {
    static const bool ready = [] {
        vh::Log::SetEcho(false);
        vh::RegisterEngineComponents(vh::ComponentRegistry::Instance());
        vh::test::RegisterTestProbe();
        vh::Assets::SetRoot(VORNHOLD_FUZZ_ASSETS);  // templates the input may name
        return true;
    }();
    return ready;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Ready();
    std::string_view text(reinterpret_cast<const char*>(data), size);
    vh::World world;
    vh::SceneLibrary library;
    if (auto scene = library.ParseText(text, "fuzz.json")) {
        auto roots = library.Build(scene, "Fuzz", world);
    } else if (std::string error; auto root = vh::ParseJsonText(text, error)) {
        vh::ObjectBuilder builder(world, library, "fuzz.json");
        auto tree = builder.Build(*root);
        builder.ResolveReferences({});
    }
    vh::Log::Clear();
    return 0;
}
