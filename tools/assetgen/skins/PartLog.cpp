/*
 * One unowned global pointer sends each LogPart into the vector last given to SetPartLog.
 */
#include "skins/PartLog.h"

namespace assetgen {
namespace {

std::vector<LoggedPart>* g_log = nullptr;

}  // namespace

void SetPartLog(std::vector<LoggedPart>* log) { g_log = log; }

bool LogPart(const LoggedPart& part) {
    if (!g_log) return false;
    g_log->push_back(part);
    return true;
}

}  // namespace assetgen
