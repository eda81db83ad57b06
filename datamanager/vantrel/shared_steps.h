#pragma once

#include <jni.h>

#include <string>

#include "common/log.h"
#include "datamanager/vantrel/documents.h"
#include "datamanager/vantrel/store/vantrel_device_store.h"
#include "datamanager/vantrel/store/vantrel_info_store.h"

/// The steps that several Vantrel methods take with the same messages. Each raises a Failure.
namespace qvx {

/// An argument that may be neither null nor empty.
std::string requireText(JNIEnv* env, jstring text);

/// Id 0 when no account has been stored.
VantrelInfoRecord findAccountRecord(Connection& db);

/// The account that documents are sent under, even when it has been declared invalid.
VantrelAccountInfo requireAccount(const Log& log, Connection& db);

/// Records what the service said about a device. It never unlinks one: only `clearVantrelData` does.
void recordDevice(Connection& db, const VantrelDeviceRecord& device);

}  // namespace qvx
