/*
 * Answers from values fixed at compile time; the build must define BF_ASSETS_DIR as a string.
 */
#include "app/BuildInfo.h"

namespace BuildInfo {
std::string Version() {
    return "0.1.0";
}
std::string DefaultAssetsDir() {
    return BF_ASSETS_DIR;
}
bool IsDebugBuild() {
#ifdef NDEBUG
    return false;
#else
    return true;
#endif
}
}  // namespace BuildInfo
