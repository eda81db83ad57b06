#include "common/numbers.h"
#include "datamanager/vantrel/documents.h"
#include "tests/support/unit_support.h"

namespace qvx {
namespace {

// Here and not only in the JVM's tests, because this also runs in the 32-bit build.
TEST(VantrelData, UnsignedValuesSurviveFromTextThroughTheQueueToTheDocument) {
  const ScratchFolder folder;
  Connection db(folder / "qvxvi.dat", Access::Create, "Unable to open");
  bool error = false;
  createVantrelDataTable(db, error);
  VantrelDataRecord request{0,   "S",
                            "M", parseUint64("18446744073709551615"),
                            -1,  "T",
                            "D", parseUint64("9223372036854775808"),
                            0,   parseUint64("4294967297"),
                            "C"};
  insertVantrelData(db, error, request);

  EXPECT_EQ(writeVantrelDataUploadDocument({"U", "P"}, "I", {selectVantrelData(db, error, 1)}),
            R"({"acctusnm":"U","acctpsw":"P","sid":"I","dts":[{"id":"1","sn":"S","mod":"M",)"
            R"("dtrqid":"18446744073709551615","dtrqmt":-1,"dtrqdttp":"T","dtrqdt":"D",)"
            R"("dtrqts":"9223372036854775808","env":0,"ts":"4294967297","cksum":"C"}]})");
  EXPECT_FALSE(error);
}

}  // namespace
}  // namespace qvx
