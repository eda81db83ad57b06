#include "common/json.h"

#include <rapidjson/memorystream.h>

#include <charconv>
#include <cstdlib>
#include <limits>
#include <new>

#include "common/failure.h"

namespace qvx {
namespace {

/// A document that converts its own numbers. RapidJSON's conversion overflows on an exponent near -2^31 and then reads
/// far outside its table of powers. Only integers are ever used here, so only integers are converted.
struct IntegerDocument : JsonDocument {
  bool RawNumber(const char* text, rapidjson::SizeType length, bool /*copy*/) {
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text, text + length, value);
    return error == std::errc() && end == text + length ? Int64(value) : Double(0);
  }
};

/// A null value stands in for a member that is not there.
const JsonValue& findMember(const JsonValue& object, std::string_view name) {
  static const JsonValue& absent = *new JsonValue;
  if (!object.IsObject()) return absent;
  const auto member = object.FindMember(JsonValue(rapidjson::StringRef(name.data(), name.size())));
  return member == object.MemberEnd() ? absent : member->value;
}

template <typename Type>
std::optional<Type> typedMember(const JsonValue& object, std::string_view name) {
  const JsonValue& value = findMember(object, name);
  return value.Is<Type>() ? std::optional(value.Get<Type>()) : std::nullopt;
}

}  // namespace

void* JsonAllocator::Malloc(size_t size) {
  return Realloc(nullptr, 0, size);
}

void* JsonAllocator::Realloc(void* block, size_t /*oldSize*/, size_t size) {
  void* resized = std::realloc(block, size == 0 ? 1 : size);
  if (!resized) throw std::bad_alloc();
  return resized;
}

void JsonAllocator::Free(void* block) {
  std::free(block);
}

JsonDocument parseJson(std::string_view text, std::string_view failure) {
  constexpr unsigned flags = rapidjson::kParseIterativeFlag | rapidjson::kParseNumbersAsStringsFlag;
  rapidjson::GenericReader<rapidjson::UTF8<>, rapidjson::UTF8<>, JsonAllocator> reader;
  rapidjson::MemoryStream stream(text.data(), text.size());
  IntegerDocument document;
  auto parse = [&](JsonDocument& /*itself*/) { return !reader.Parse<flags>(stream, document).IsError(); };
  document.Populate(parse);
  // RapidJSON takes a NUL byte for the end of the text.
  if (reader.HasParseError() || stream.Tell() != text.size()) throw Failure("{}", failure);
  return document;
}

std::optional<std::string> textMember(const JsonValue& object, std::string_view name) {
  const JsonValue& value = findMember(object, name);
  if (!value.IsString()) return std::nullopt;
  return std::string(value.GetString(), value.GetStringLength());
}

std::optional<int32_t> int32Member(const JsonValue& object, std::string_view name) {
  return typedMember<int32_t>(object, name);
}

std::optional<int64_t> int64Member(const JsonValue& object, std::string_view name) {
  return typedMember<int64_t>(object, name);
}

std::optional<bool> boolMember(const JsonValue& object, std::string_view name) {
  return typedMember<bool>(object, name);
}

JsonWriter::JsonWriter() : writer_(buffer_) {
  writer_.StartObject();
}

JsonWriter& JsonWriter::text(std::string_view name, std::string_view value) {
  writeString(name);
  writeString(value);
  return *this;
}

JsonWriter& JsonWriter::number(std::string_view name, int64_t value) {
  writeString(name);
  writer_.Int64(value);
  return *this;
}

JsonWriter& JsonWriter::boolean(std::string_view name, bool value) {
  writeString(name);
  writer_.Bool(value);
  return *this;
}

std::string JsonWriter::finish() {
  writer_.EndObject();
  return {buffer_.GetString(), buffer_.GetSize()};
}

void JsonWriter::writeString(std::string_view text) {
  // RapidJSON reserves six bytes for each one, and counts them in 32 bits.
  if (text.size() > std::numeric_limits<rapidjson::SizeType>::max() / 8) throw std::bad_alloc();
  writer_.String(text.empty() ? "" : text.data(), static_cast<rapidjson::SizeType>(text.size()));
}

}  // namespace qvx
