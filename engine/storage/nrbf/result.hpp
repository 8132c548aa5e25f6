#pragma once
// A value or the message that says why there is none. Decoding returns these instead of
// throwing, so a broken file can never take the game down.
#include <optional>
#include <string>
#include <utility>

namespace vh::nrbf {

template <class T>
class Result {
  public:
    static Result Success(T value) {
        Result result;
        result.value_ = std::move(value);
        return result;
    }
    static Result Failure(std::string error) {
        Result result;
        result.error_ = std::move(error);
        return result;
    }

    bool ok() const { return value_.has_value(); }
    // Only when ok().
    const T& value() const& { return *value_; }
    T& value() & { return *value_; }
    T&& value() && { return std::move(*value_); }
    // Empty when ok().
    const std::string& error() const { return error_; }

  private:
    Result() = default;
    std::optional<T> value_;
    std::string error_;
};

}  // namespace vh::nrbf
