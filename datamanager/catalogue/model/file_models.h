#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/jni/builder.h"
#include "datamanager/catalogue/store/file_revision_store.h"
#include "datamanager/catalogue/store/file_store.h"
#include "datamanager/foundation/java_list.h"
#include "datamanager/foundation/java_types.h"

namespace qvx {

struct FileRevisionJSSource {
  int32_t id = 0;
  std::string ver;
  std::string desc;
};

/// A row of the console's file list. `ver`, `revisionId` and `desc` are those of the latest revision.
struct FileJSSource {
  int32_t id = 0;
  std::string nm;
  int32_t tp = 0;
  std::string ver;
  int32_t revisionId = 0;
  std::string desc;
  int64_t ut = 0;
  std::vector<FileRevisionJSSource> revisions{};
};

struct FileBinding {
  JavaClassBinding date;
  EnumBinding fileType;
  JavaClassBinding file;
};

struct FileRevisionBinding {
  JavaClassBinding date;
  JavaClassBinding revision;
};

struct FileJSBinding {
  JavaClassBinding file;
  JavaClassBinding revision;
  ArrayListBinding arrayList;
};

FileBinding prepareFile(Lookup& find);
LocalRef establishFile(const Call& call, const FileRecord& file, const FileBinding& binding);

FileRevisionBinding prepareFileRevision(Lookup& find);
LocalRef establishFileRevision(const Call& call, const FileRevisionRecord& revision,
                               const FileRevisionBinding& binding);

FileJSBinding prepareFileJS(Lookup& find);
LocalRef establishFileJS(const Call& call, const FileJSSource& file, const FileJSBinding& binding);

}  // namespace qvx
