#pragma once
// The behaviours of one kind that are active and enabled, in creation order: what a module
// drives or draws every frame (animators, particle emitters, sprites), kept up to date as
// they come and go instead of found by walking the scenes. A member joins in its OnEnable
// and leaves in its OnDisable, which the world pairs up to the end (destruction included):
//
//   void Animator::OnEnable() { world().FrameListOf<Animator>().Join(*this); }
//   void Animator::OnDisable() { world().FrameListOf<Animator>().Leave(*this); }
//
// A module that calls handlers which may enable or disable members walks a Snapshot.
#include <vector>

namespace vh {

class Behaviour;

class FrameList {
  public:
    void Join(Behaviour& member);
    void Leave(Behaviour& member);

    // The members as T (the list's kind), copied into out, whose storage is reused.
    template <class T>
    void Snapshot(std::vector<T*>& out) const {
        out.clear();
        for (Behaviour* b : members_) out.push_back(static_cast<T*>(b));
    }

  private:
    std::vector<Behaviour*> members_;  // by creation sequence
};

}  // namespace vh
