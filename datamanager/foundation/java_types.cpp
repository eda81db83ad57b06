#include "datamanager/foundation/java_types.h"

namespace qvx {

std::string modelClass(std::string_view name) {
  return fmt::format("zq/ordanne/quarvexserver/model/{}", name);
}

std::string enumClass(std::string_view name) {
  return fmt::format("zq/ordanne/quarvexserver/type/{}", name);
}

EnumBinding prepareEnum(Lookup& find, std::string_view name, std::string_view classFailure,
                        std::string_view valueOfFailure) {
  const std::string className = enumClass(name);
  const jclass type = find.type(className, classFailure);
  return {type, find.staticMethod(type, "valueOf", fmt::format("(I)L{};", className).c_str(), valueOfFailure)};
}

LocalRef enumValue(JNIEnv* env, const EnumBinding& binding, int32_t number) {
  return callStaticObject(env, binding.type, binding.valueOf, {number});
}

JavaClassBinding prepareDate(Lookup& find) {
  const jclass type = find.type("java/util/Date", "Unable to prepare date");
  return find.constructor(type, "(J)V", "Unable to init date");
}

RowDates newRowDates(JNIEnv* env, const JavaClassBinding& date, int64_t ct, int64_t ut) {
  RowDates dates;
  dates.created = newObject(env, date, {ct}).orFail("Fail to establish create time");
  dates.updated = newObject(env, date, {ut}).orFail("Fail to establish update time");
  return dates;
}

JavaClassBinding prepareInteger(Lookup& find) {
  const jclass type = find.type("java/lang/Integer", "Unable to prepare integer");
  return find.constructor(type, "(I)V", "Unable to prepare initializing for integer");
}

}  // namespace qvx
