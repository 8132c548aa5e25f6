#pragma once
// A multicast event of callbacks without results. Each subscriber (identified by an
// address, usually `this`) holds at most one subscription; callbacks run in the order
// they subscribed.
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace vh {

template <class... Args>
class Event {
  public:
    using Callback = std::function<void(Args...)>;

    void Subscribe(const void* subscriber, Callback callback) {
        Unsubscribe(subscriber);
        subscribers_.emplace_back(subscriber, std::move(callback));
    }
    void Unsubscribe(const void* subscriber) {
        std::erase_if(subscribers_, [&](const auto& s) { return s.first == subscriber; });
    }
    size_t Count() const { return subscribers_.size(); }

    // Subscribers removed by a callback are not called afterwards.
    void Invoke(Args... args) {
        auto snapshot = subscribers_;
        for (auto& [who, callback] : snapshot) {
            bool still = std::any_of(subscribers_.begin(), subscribers_.end(),
                                     [who = who](const auto& s) { return s.first == who; });
            if (still) callback(args...);
        }
    }

  private:
    std::vector<std::pair<const void*, Callback>> subscribers_;
};

}  // namespace vh
