#include "common/json.h"

#include "tests/support/unit_support.h"

namespace qvx {
namespace {

using namespace std::literals;

bool parses(std::string_view text) {
  return failureOf([&] { parseJson(text, "refused"); }) != "refused";
}

TEST(Json, RefusesWhatIsNotOneValue) {
  for (const auto text : {""sv, "{"sv, "[1,]"sv, "{} x"sv, "{}\0x"sv, "/**/{}"sv, "{'a':1}"sv, "[01]"sv, "[1e999]"sv}) {
    EXPECT_FALSE(parses(text)) << text;
  }
  EXPECT_TRUE(parses(" {} \n"));
}

TEST(Json, SurvivesDeepNestingAndExtremeExponents) {
  const std::string opening(300'000, '[');
  EXPECT_FALSE(parses(opening));
  EXPECT_TRUE(parses(opening + std::string(opening.size(), ']')));
  EXPECT_TRUE(parses("[0.00000000000000000001e-2147483639]"));
}

TEST(Json, MembersHaveStrictTypes) {
  const char* text = R"({"int":-2147483648,"long":2147483648,"huge":9223372036854775808,"fraction":1.0,
                         "exponent":1e2,"text":"1\u00002","flag":false})";
  const JsonDocument json = parseJson(text, "refused");
  EXPECT_EQ(int32Member(json, "int"), INT32_MIN);
  EXPECT_EQ(int64Member(json, "long"), 2147483648);
  EXPECT_EQ(textMember(json, "text"), "1\0002"s);
  EXPECT_EQ(boolMember(json, "flag"), false);
  EXPECT_FALSE(int32Member(json, "long"));
  for (const char* name : {"huge", "fraction", "exponent", "text", "flag", "absent"}) {
    EXPECT_FALSE(int64Member(json, name)) << name;
  }
  EXPECT_FALSE(textMember(json, "int") || boolMember(json, "int") || textMember(parseJson("[]", "refused"), "text"));
}

TEST(Json, WriterEscapesOnlyWhatItMust) {
  EXPECT_EQ(JsonWriter().text("t", "\"\\/\n\x01\xC0\x80\xFF").number("n", INT64_MIN).boolean("b", true).finish(),
            "{\"t\":\"\\\"\\\\/\\n\\u0001\xC0\x80\xFF\",\"n\":-9223372036854775808,\"b\":true}");
}

}  // namespace
}  // namespace qvx
