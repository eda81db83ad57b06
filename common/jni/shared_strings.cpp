#include "common/jni/shared_strings.h"

#include <functional>

#include "common/jni/values.h"

namespace qvx {

jobject SharedStrings::get(std::string_view text) {
  // A few places from its own, so that texts whose hashes meet can still all be held.
  constexpr size_t reach = 4;
  const size_t hash = std::hash<std::string_view>{}(text);
  Slot* room = nullptr;
  for (size_t step = 0; step < reach; ++step) {
    Slot& slot = slots_.at((hash + step) % slots);
    if (!slot.string) {  // none is ever emptied, so the text is not further on
      room = &slot;
      break;
    }
    if (slot.hash == hash && slot.text == text) return slot.string.get();
  }

  Slot& chosen = room ? *room : slots_.at(hash % slots);
  LocalRef string = newString(env_, text);
  if (!string) return nullptr;
  chosen.hash = hash;
  chosen.text = text;
  chosen.string = std::move(string);
  return chosen.string.get();
}

}  // namespace qvx
