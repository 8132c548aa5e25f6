#include "engine/anim/animator.hpp"

#include "engine/serial/reflect.hpp"

namespace vh {

// Parameters only until controllers are read from data.
void Animator::SetTrigger(const std::string&) {}
void Animator::ResetTrigger(const std::string&) {}
void Animator::SetBool(const std::string&, bool) {}
bool Animator::GetBool(const std::string&) const { return false; }
std::string Animator::CurrentStateName(int) const { return {}; }
float Animator::CurrentNormalizedTime(int) const { return 0; }

void Animator::Reflect(Reflector& r) { r.Field("controller", controller); }

}  // namespace vh
