/*
 * Builds the wait from two conditions in a row, each of which also ends when the animator cannot
 * play.
 */
#include "game/gameplay/animator_waits.hpp"

namespace vh {
namespace {
bool CannotPlay(const Ref<Animator>& animator) {
    return !animator || animator->CurrentStateName().empty();
}
}  // namespace

Co WaitForAnimatorState(Ref<Animator> animator, std::string state, float normalizedTime) {
    // Parameters live in the coroutine's frame, so these pointers hold across both waits.
    const Ref<Animator>* anim = &animator;
    const std::string* name = &state;
    co_await WaitUntil([anim, name] { return CannotPlay(*anim) || (*anim)->IsInState(*name); });
    co_await WaitUntil([anim, normalizedTime] {
        return CannotPlay(*anim) || (*anim)->CurrentNormalizedTime() >= normalizedTime;
    });
}

}  // namespace vh
