// The commands of nelvo-cli. Each command lives in its own file and registers itself with
// NELVO_CLI_COMMAND; main() dispatches on the first argument.
//
// Exit status: 0 success, 1 a result that is not success (e.g. no solution), 2 an error, reported
// as one stderr line "error: <message>".
#pragma once

#include <string>
#include <vector>

struct CliCommand {
  const char* Name;
  const char* Usage;    // one line: "fill LAYOUT WORDS OUT [--no-clear] [--max-failures N]"
  // The text of "nelvo-cli NAME --help" in parts, each translated on its own (CliText): the
  // parts several commands share (kLanguageOptionHelp) are one text to translate.
  std::vector<const char*> Help;
  int (*Run)(const std::vector<std::string>& args);  // the arguments after the command name
};

bool RegisterCliCommand(const CliCommand& command);
const std::vector<CliCommand>& CliCommands();

// Prints "error: <message>" on stderr and returns the error exit status 2.
int CliError(const std::string& message);

#define NELVO_CLI_CONCAT_(a, b) a##b
#define NELVO_CLI_CONCAT(a, b) NELVO_CLI_CONCAT_(a, b)
#define NELVO_CLI_COMMAND(...) \
  static const bool NELVO_CLI_CONCAT(cliCommandRegistered_, __LINE__) = RegisterCliCommand(__VA_ARGS__)
