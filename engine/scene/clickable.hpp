#pragma once
// Something a press can activate (a button). Input scripts click objects through it.

namespace vh {

class Clickable {
  public:
    virtual ~Clickable() = default;
    virtual void Click() = 0;
};

}  // namespace vh
