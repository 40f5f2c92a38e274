#include "support/NoAds.h"

#include "support/ProcessRun.h"

namespace tt::test {

bool PresetNoAds(const std::string& tubesBinary, const std::filesystem::path& dataDir,
                 const std::filesystem::path& scratch) {
    const std::string dir = dataDir.string();
    return runProgram(tubesBinary,
                      {"store", "set", "GDPR_Consent", "0", "--type", "int", "--data-dir", dir},
                      scratch)
                   .exitCode == 0 &&
           runProgram(tubesBinary,
                      {"store", "set", "ADS_STANDIN_FILL_RATE", "0", "--type", "float",
                       "--data-dir", dir},
                      scratch)
                   .exitCode == 0;
}

}  // namespace tt::test
