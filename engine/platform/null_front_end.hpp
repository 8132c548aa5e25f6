#pragma once
#include "engine/platform/front_end.hpp"

namespace vh {

class NullFrontEnd : public FrontEnd {
public:
    bool PumpEvents(Input&) override { return true; }
    void Present(World&) override {}
    bool SaveScreenshot(const std::string& file) override;
};

}  // namespace vh
