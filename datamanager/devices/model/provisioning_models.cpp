#include "datamanager/devices/model/provisioning_models.h"

#include "datamanager/foundation/java_types.h"

namespace qvx {

JavaClassBinding prepareEnrollmentBarcodeQueryData(Lookup& find) {
  const jclass type =
      find.type(modelClass("EnrollmentBarcodeQueryData"), "Fail to prepare enrollment barcode query data");
  return find.constructor(type, "(Ljava/lang/String;IIZLjava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
                          "Fail to prepare init for enrollment barcode query data");
}

}  // namespace qvx
