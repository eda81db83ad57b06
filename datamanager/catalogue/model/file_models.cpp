#include "datamanager/catalogue/model/file_models.h"

#include "common/clock.h"

namespace qvx {
namespace {

JavaClassBinding prepareFileRevisionJS(Lookup& find) {
  const jclass type = find.type(modelClass("FileRevisionJS"), "Fail to prepare file revision js");
  return find.constructor(type, "(ILjava/lang/String;Ljava/lang/String;)V",
                          "Fail to prepare initializing for file revision js");
}

LocalRef establishFileRevisionJS(const Call& call, const FileRevisionJSSource& revision,
                                 const JavaClassBinding& binding) {
  return establish(call, binding, {revision.id, revision.ver, revision.desc}, "Fail to establish file revision js");
}

std::string_view fileTypeName(int32_t tp) {
  return tp == FileType::Configuration ? "RYX" : "UNKNOWN";
}

}  // namespace

FileBinding prepareFile(Lookup& find) {
  return {
      prepareDate(find),
      prepareEnum(find, "FileType", "Fail to prepare file type", "Fail to prepare valueof for file type"),
      find.constructor(find.type(modelClass("File"), "Fail to prepare file"),
                       "(ILjava/lang/String;Lzq/ordanne/quarvexserver/type/FileType;Ljava/util/Date;Ljava/util/Date;)V",
                       "Fail to prepare init for file"),
  };
}

LocalRef establishFile(const Call& call, const FileRecord& file, const FileBinding& binding) {
  return establish(call, [&] {
    const LocalRef type = enumValue(call.env, binding.fileType, file.tp).orFail("Fail to establish file type");
    const RowDates dates = newRowDates(call.env, binding.date, file.ct, file.ut);
    return newObject(call.env, binding.file, {file.id, file.nm, type.get(), dates.created.get(), dates.updated.get()})
        .orFail("Fail to establish file");
  });
}

FileRevisionBinding prepareFileRevision(Lookup& find) {
  return {
      prepareDate(find),
      find.constructor(find.type(modelClass("FileRevision"), "Fail to prepare file revision"),
                       "(IILjava/lang/String;Ljava/lang/String;Ljava/util/Date;Ljava/util/Date;)V",
                       "Fail to prepare init for file revision"),
  };
}

LocalRef establishFileRevision(const Call& call, const FileRevisionRecord& revision,
                               const FileRevisionBinding& binding) {
  return establish(call, [&] {
    const RowDates dates = newRowDates(call.env, binding.date, revision.ct, revision.ut);
    return newObject(call.env, binding.revision,
                     {revision.id, revision.fid, revision.ver, revision.desc, dates.created.get(), dates.updated.get()})
        .orFail("Fail to establish file revision");
  });
}

FileJSBinding prepareFileJS(Lookup& find) {
  const jclass type = find.type(modelClass("FileJS"), "Fail to prepare file js");
  return {
      find.constructor(type,
                       "(ILjava/lang/String;Ljava/lang/String;Ljava/lang/String;ILjava/lang/String;Ljava/lang/String;"
                       "Ljava/util/List;)V",
                       "Fail to prepare initializing for file js"),
      find.nested(prepareFileRevisionJS, "Fail to prepare classes and members for file revison js"),
      findArrayList(find, "Fail to prepare list", "Fail to prepare initializing for list",
                    "Fail to prepare adding for list"),
  };
}

LocalRef establishFileJS(const Call& call, const FileJSSource& file, const FileJSBinding& binding) {
  return establish(call, [&] {
    JavaList revisions(call.env, binding.arrayList, "Unable to establish list for file revision js");
    for (const FileRevisionJSSource& revision : file.revisions) {
      revisions.add(establishFileRevisionJS(call, revision, binding.revision), "Unable to establish file revision js",
                    "Fail to add file revision js to list");
    }
    return newObject(call.env, binding.file,
                     {file.id, file.nm, fileTypeName(file.tp), file.ver, file.revisionId, file.desc,
                      formatTimestamp(file.ut), revisions.get()})
        .orFail("Fail to establish file js");
  });
}

}  // namespace qvx
