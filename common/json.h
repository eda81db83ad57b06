#pragma once

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qvx {

/// RapidJSON's own allocator answers null when memory runs out, and RapidJSON then writes through it. This one raises.
struct JsonAllocator {
  static constexpr bool kNeedFree = true;
  static void* Malloc(size_t size);
  static void* Realloc(void* block, size_t oldSize, size_t size);
  static void Free(void* block);
};

/// Values live in a pool, so that freeing a document does not recurse into it.
using JsonDocument =
    rapidjson::GenericDocument<rapidjson::UTF8<>, rapidjson::MemoryPoolAllocator<JsonAllocator>, JsonAllocator>;
using JsonValue = JsonDocument::ValueType;

/// The one way to read JSON: safe for any text, however deeply it nests. Raises `failure` unless the text is one value.
/// A number that is no signed 64-bit integer keeps its place but not its value; one too large for a double is refused.
JsonDocument parseJson(std::string_view text, std::string_view failure);

/// Nothing when `object` is no object, lacks the member, or has it with another type.
std::optional<std::string> textMember(const JsonValue& object, std::string_view name);
std::optional<int32_t> int32Member(const JsonValue& object, std::string_view name);
std::optional<int64_t> int64Member(const JsonValue& object, std::string_view name);
std::optional<bool> boolMember(const JsonValue& object, std::string_view name);

/// Writes one compact object, with the members in the order in which they are given. Texts pass byte for byte, apart
/// from the escapes that JSON demands.
class JsonWriter {
 public:
  JsonWriter();

  JsonWriter& text(std::string_view name, std::string_view value);
  JsonWriter& number(std::string_view name, int64_t value);
  JsonWriter& boolean(std::string_view name, bool value);

  /// An array with one object per item, whose members `writeMembers(writer, item)` gives.
  template <typename Items, typename WriteMembers>
  JsonWriter& objects(std::string_view name, const Items& items, const WriteMembers& writeMembers) {
    writeString(name);
    writer_.StartArray();
    for (const auto& item : items) {
      writer_.StartObject();
      writeMembers(*this, item);
      writer_.EndObject();
    }
    writer_.EndArray();
    return *this;
  }

  /// Closes the object and answers its text.
  std::string finish();

 private:
  using Buffer = rapidjson::GenericStringBuffer<rapidjson::UTF8<>, JsonAllocator>;

  void writeString(std::string_view text);

  Buffer buffer_;
  rapidjson::Writer<Buffer, rapidjson::UTF8<>, rapidjson::UTF8<>, JsonAllocator> writer_;
};

}  // namespace qvx
