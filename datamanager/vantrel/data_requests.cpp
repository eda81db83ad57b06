// A device's data request is checked, queued, handed out in upload documents as often as the host asks, and finally
// completed or cleared. Its two payload texts are never stored or logged in the clear.

#include "common/crypto.h"
#include "common/numbers.h"
#include "common/secrets.h"
#include "common/text.h"
#include "datamanager/foundation/java_list.h"
#include "datamanager/foundation/java_types.h"
#include "datamanager/foundation/machine.h"
#include "datamanager/foundation/native.h"
#include "datamanager/foundation/transaction.h"
#include "datamanager/vantrel/documents.h"
#include "datamanager/vantrel/model/vantrel_models.h"
#include "datamanager/vantrel/shared_steps.h"
#include "datamanager/vantrel/store/vantrel_last_info_store.h"

namespace qvx {
namespace {

/// As the device sent it: the checksum covers the texts of the numbers, "007" and all.
struct ReceivedRequest {
  std::string sn;
  std::string mod;
  std::string dtrqid;
  int32_t dtrqmt = 0;
  std::string dtrqdttp;
  std::string dtrqdt;
  std::string dtrqts;
  int32_t env = 0;
  std::string ts;
  std::string cksum;
};

VantrelDataRecord checkRequest(const ReceivedRequest& received) {
  const auto& [sn, mod, dtrqid, dtrqmt, dtrqdttp, dtrqdt, dtrqts, env, ts, cksum] = received;
  if (anyEmpty(sn, mod, dtrqid, dtrqdttp, dtrqdt, dtrqts, ts, cksum)) throw invalidRequestParameters();

  const uint64_t id =
      parseOrRefuse(parseUint64, dtrqid, "Unable to parse vantrel data request id (value: {}, error: {})");
  const uint64_t time =
      parseOrRefuse(parseUint64, dtrqts, "Unable to parse vantrel data request time (value: {}, error: {})");
  const uint64_t dataTime = parseOrRefuse(parseUint64, ts, "Unable to parse vantrel data time (value: {}, error: {})");
  if (id == 0 || time == 0 || dataTime == 0) {
    throw Failure(Code::InvalidRequest, "Invalid data request id or data request time or data time (id: {}, time: {})",
                  dtrqid, dtrqts);
  }

  const std::string expected = sha256Hex({sn, mod, dtrqid, std::to_string(dtrqmt), dtrqdttp, dtrqdt, dtrqts,
                                          std::to_string(env), ts, vantrelChecksumConstant});
  if (!equalInConstantTime(expected, cksum)) throw Failure(Code::InvalidRequest, "Invalid vantrel data checksum");
  return {0, sn, mod, id, dtrqmt, dtrqdttp, dtrqdt, time, env, dataTime, cksum};
}

/// Lets a request pass when its id or its time is greater than that of the device's last one, and answers whether there
/// was a last one.
bool vantrelReplayGuard(Connection& db, const VantrelDataRecord& request) {
  bool error = false;
  const VantrelDataLastInfoRecord last = selectVantrelDataLastInfo(db, error, request.sn, request.mod);
  if (error) {
    throw Failure("Unable to get vantrel data last info (sn: {}, model: {}) : {}", request.sn, request.mod,
                  db.message());
  }
  if (last.id != 0 && request.dtrqid <= last.dtrqid && request.dtrqts <= last.dtrqts) {
    throw Failure(Code::StaleVantrelData, "Stale vantrel data request (sn: {}, model: {}, id: {}, time: {})",
                  request.sn, request.mod, request.dtrqid, request.dtrqts);
  }
  return last.id != 0;
}

void enqueue(Connection& db, VantrelDataRecord& request) {
  const bool hasLast = vantrelReplayGuard(db, request);  // again, for the same request arriving twice at once
  bool error = false;
  insertVantrelData(db, error, request);
  if (error) throw dataFailure(db, "Unable to insert vantrel data");

  VantrelDataLastInfoRecord last{0, request.sn, request.mod, request.dtrqid, request.dtrqts};
  if (hasLast) {
    updateVantrelDataLastInfo(db, error, last);
    if (error) throw dataFailure(db, "Unable to update vantrel data last info");
  } else {
    insertVantrelDataLastInfo(db, error, last);
    if (error) throw dataFailure(db, "Unable to insert vantrel data last info");
  }
}

int32_t parseQueueId(std::string_view text) {
  const int32_t id = parseOrRefuse(parseInt32, text, "Unable to parse vantrel data id (value: {}, error: {})");
  if (id < 1) throw Failure(Code::InvalidRequest, "Invalid vantrel data id (id: {})", id);
  return id;
}

VantrelDataRecord requireQueued(Connection& db, int32_t id) {
  bool error = false;
  VantrelDataRecord request = selectVantrelData(db, error, id);
  if (error) throw dataFailure(db, "Unable to get vantrel data (id: {})", id);
  if (request.id == 0) throw Failure(Code::VantrelDataNotFound, "Vantrel data not found (id: {})", id);
  return request;
}

VantrelDataRecord decryptPayloads(const Log& log, VantrelDataRecord request) {
  request.dtrqdttp = decryptForVantrel(
      log, request.dtrqdttp, fmt::format("Unable to decrypt vantrel data request data type (id: {})", request.id));
  request.dtrqdt = decryptForVantrel(log, request.dtrqdt,
                                     fmt::format("Unable to decrypt vantrel data request data (id: {})", request.id));
  return request;
}

}  // namespace

QVX_NATIVE(jobject, addVantrelData)
(JNIEnv* env, jobject, jstring sn, jstring mod, jstring dtrqid, jint dtrqmt, jstring dtrqdttp, jstring dtrqdt,
 jstring dtrqts, jint environment, jstring ts, jstring cksum) {
  return answerResult(env, [&](const Call& call, Result& result) {
    const auto setters =
        result.create(call, prepareVantrelDataAddingResult, "Unable to prepare vantrel data adding result",
                      "Unable to establish vantrel data adding result");
    VantrelDataRecord request = checkRequest({readText(env, sn), readText(env, mod), readText(env, dtrqid), dtrqmt,
                                              readText(env, dtrqdttp), readText(env, dtrqdt), readText(env, dtrqts),
                                              environment, readText(env, ts), readText(env, cksum)});

    Connection db = openVantrelData(Access::ReadWrite);
    vantrelReplayGuard(db, request);
    request.dtrqdttp =
        encryptForVantrel(call.log, request.dtrqdttp, "Unable to encrypt vantrel data request data type");
    request.dtrqdt = encryptForVantrel(call.log, request.dtrqdt, "Unable to encrypt vantrel data request data");
    inTransaction(call.log, db, [&] { enqueue(db, request); });
    db.close();

    result.succeed(setters.setDataRequestId, static_cast<int64_t>(request.dtrqid));
  });
}

QVX_NATIVE(jobject, getVantrelDataIdList)(JNIEnv* env, jobject, jint limit) {
  return answerObject(env, [&](const Call& call) {
    if (limit < 1) throw invalidParameters();
    const auto integer = prepare(call, prepareInteger, "Unable to prepare integer");
    const auto arrayList = prepare(call, prepareArrayList, "Unable to prepare list");
    JavaList list(env, arrayList, "Unable to establish list");

    Connection db = openVantrelData(Access::ReadOnly);
    bool error = false;
    const auto ids = selectVantrelDataIdList(db, error, limit);
    if (error) throw dataFailure(db, "Unable to get vantrel data id list");
    db.close();

    for (const int32_t id : ids) {
      list.add(newObject(env, integer, {id}), "Unable to establish integer", "Fail to add vantrel data id to list");
    }
    return list.take();
  });
}

QVX_NATIVE(jstring, getRequestingVantrelData)(JNIEnv* env, jobject, jstring ids) {
  return answerText(env, [&](const Call& call) {
    const std::vector<std::string> pieces = splitString(requireText(env, ids), ',');
    const std::string serverId = requireServerUuid();

    Connection db = openVantrelData(Access::ReadOnly);
    const VantrelAccountInfo account = requireAccount(call.log, db);
    std::vector<VantrelDataRecord> requests;
    requests.reserve(pieces.size());
    for (const std::string& piece : pieces) {
      requests.push_back(decryptPayloads(call.log, requireQueued(db, parseQueueId(piece))));
    }
    db.close();

    return encryptForVantrel(call.log, writeVantrelDataUploadDocument(account, serverId, requests),
                             "Unable to encrypt vantrel data request data");
  });
}

QVX_NATIVE(jint, completeRequestingVantrelData)(JNIEnv* env, jobject, jstring ids, jboolean linked) {
  return answerCode(env, [&](const Call& call) {
    const std::vector<std::string> pieces = splitString(requireText(env, ids), ',');

    // One transaction each: what the service has received stays completed, whatever becomes of the ids after it.
    Connection db = openVantrelData(Access::ReadWrite);
    for (const std::string& piece : pieces) {
      const int32_t id = parseQueueId(piece);
      inTransaction(call.log, db, [&] {
        const VantrelDataRecord request = requireQueued(db, id);
        recordDevice(db, {request.sn, request.mod, linked != JNI_FALSE});
        bool error = false;
        deleteVantrelData(db, error, id);
        if (error) throw dataFailure(db, "Unable to delete vantrel data (id: {})", id);
      });
    }
    return Code::Ok;
  });
}

QVX_NATIVE(jint, clearVantrelData)(JNIEnv* env, jobject, jstring snArg, jstring modArg) {
  return answerCode(env, [&](const Call& call) {
    const std::string sn = requireText(env, snArg);
    const std::string mod = requireText(env, modArg);

    Connection db = openVantrelData(Access::ReadWrite);
    inTransaction(call.log, db, [&] {
      bool error = false;
      deleteVantrelDataByDevice(db, error, sn, mod);
      if (error) throw dataFailure(db, "Unable to clear vantrel data (model: {}, sn: {})", mod, sn);
      deleteVantrelDevice(db, error, sn, mod);
      if (error) throw dataFailure(db, "Unable to delete vantrel device (model: {}, sn: {})", mod, sn);
    });

    writeLog(call.log, "Vantrel data cleared (model: {}, sn: {})", mod, sn);
    return Code::Ok;
  });
}

}  // namespace qvx
