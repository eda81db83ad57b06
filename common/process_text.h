#pragma once

#include <mutex>
#include <string>
#include <utility>

namespace qvx {

/// A text that all threads share for the life of the process. It is never freed, because the JVM's daemon threads may
/// still be inside a call while the process runs its static destructors.
class ProcessText {
 public:
  std::string get() const {
    const std::lock_guard lock(state_->mutex);
    return state_->text;
  }

  void set(std::string text) {
    const std::lock_guard lock(state_->mutex);
    state_->text = std::move(text);
  }

  /// The first text that `compute` gave which was not empty. Until there is one, every use asks `compute` again.
  template <typename Compute>
  std::string getOrFill(const Compute& compute) {
    const std::lock_guard lock(state_->mutex);
    if (state_->text.empty()) state_->text = compute();
    return state_->text;
  }

 private:
  struct State {
    std::mutex mutex;
    std::string text;
  };
  State* state_ = new State;
};

}  // namespace qvx
