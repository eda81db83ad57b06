#include "datamanager/foundation/java_list.h"

namespace qvx {

ArrayListBinding prepareArrayList(Lookup& find) {
  return findArrayList(find, "Unable to prepare list", "Unable to prepare initializing for list",
                       "Unable to prepare adding for list");
}

ArrayListBinding findArrayList(Lookup& find, std::string_view classFailure, std::string_view constructorFailure,
                               std::string_view addFailure) {
  const jclass type = find.type("java/util/ArrayList", classFailure);
  return {
      find.constructor(type, "()V", constructorFailure),
      find.method(type, "add", "(Ljava/lang/Object;)Z", addFailure),
  };
}

JavaList::JavaList(JNIEnv* env, const ArrayListBinding& binding, std::string_view failure)
    : env_(env), add_(binding.add), list_(newObject(env, binding.list).orFail("{}", failure)) {}

void JavaList::add(const Argument& element, std::string_view failure) {
  if (!callBoolean(env_, list_.get(), add_, {element})) throw Failure("{}", failure);
}

void JavaList::add(LocalRef element, std::string_view establishFailure, std::string_view addFailure) {
  add(std::move(element).orFail("{}", establishFailure).get(), addFailure);
}

}  // namespace qvx
