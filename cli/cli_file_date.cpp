/*
 * Reads the environment before the file, so a set SOURCE_DATE_EPOCH wins even when the file is
 * missing or unreadable, and only the file branch can give 0.
 */
#include "cli_file_date.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "cli_options.h"
#include "vek_error.h"
#include "vek_utils.h"

long long ReproducibleDate(const std::string& file) {
  if (const char* epoch = std::getenv("SOURCE_DATE_EPOCH"); epoch != nullptr) {
    long long seconds = 0;
    if (!ParseNumber(epoch, seconds)) {
      throw EVekError(u"SOURCE_DATE_EPOCH must be a whole number of seconds: '" +
                      Utf8ToUtf16(QuotedArgument(epoch)) + u"'");
    }
    return seconds;
  }
  std::error_code failed;
  const auto changed = std::filesystem::last_write_time(std::filesystem::path(file), failed);
  if (failed) {
    return 0;  // reading the file names the problem
  }
  // file_clock has its own epoch; to_sys converts to system_clock, whose epoch is 1970, before the
  // count is cut to whole seconds.
  const auto since1970 = std::chrono::file_clock::to_sys(changed).time_since_epoch();
  return std::chrono::duration_cast<std::chrono::seconds>(since1970).count();
}
