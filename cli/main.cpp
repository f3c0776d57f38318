// nelvo-cli: the command-line front end of the puzzle model.
#include <cstdio>
#include <string>
#include <vector>

#include "cli_command.h"
#include "cli_messages.h"
#include "cli_options.h"
#include "vek_error.h"
#include "vek_files.h"
#include "vek_message_patterns.h"

namespace {

// A function-local static is built on first use. Registrations made during other files' static
// initialisation therefore find the list ready, whatever the order of initialisation.
std::vector<CliCommand>& Commands() {
  static std::vector<CliCommand> commands;
  return commands;
}

void PrintUsage(FILE* out) {
  std::fputs(CliText(VEK_MESSAGE("CliHelp", "usage: nelvo-cli COMMAND ARGS...\n\ncommands:\n"))
                 .c_str(),
             out);
  // Commands are listed in the order they were registered.
  for (const CliCommand& command : Commands()) {
    std::fprintf(out, "  %s\n", command.Usage);
  }
  std::fputs(CliText(VEK_MESSAGE("CliHelp",
                                 "\n'nelvo-cli COMMAND --help' explains a command; 'nelvo-cli "
                                 "--version' prints the\nversion.\n"))
                 .c_str(),
             out);
}

void PrintHelp(const CliCommand& command) {
  for (const char* part : command.Help) {
    std::fputs(CliText(part).c_str(), stdout);
  }
}

}  // namespace

// Returning a bool lets a registration initialise a namespace-scope constant before main runs.
bool RegisterCliCommand(const CliCommand& command) {
  Commands().push_back(command);
  return true;
}

const std::vector<CliCommand>& CliCommands() { return Commands(); }

// Every command error goes through here, so each one gives exactly one stderr line and status 2.
int CliError(const std::string& message) {
  std::fprintf(stderr, "error: %s\n", CliMessage(message).c_str());
  return 2;
}

int main(int argc, char* argv[]) {
  std::vector<std::string> args(argv + 1, argv + argc);
  // Running with no arguments prints the usage on stderr, as an error with status 2.
  if (args.empty()) {
    PrintUsage(stderr);
    return 2;
  }
  if (args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
    PrintUsage(stdout);
    return 0;
  }
  if (args[0] == "--version") {
    std::printf("nelvo-cli %s\n", NELVO_VERSION);
    return 0;
  }
  for (const CliCommand& command : Commands()) {
    if (args[0] == command.Name) {
      std::vector<std::string> rest(args.begin() + 1, args.end());
      // Only a --help placed right after the command name asks for help. With "histogram a.cwl
      // --help", the --help goes to Run.
      if (!rest.empty() && (rest[0] == "--help" || rest[0] == "-h")) {
        PrintHelp(command);
        return 0;
      }
      try {
        // EVekError is caught before std::exception, which it derives from, so that its paths are
        // shown in their native bytes.
        return command.Run(rest);
      } catch (const EVekError& e) {
        // The message names files by their paths; give back their bytes as they were typed.
        return CliError(PathToNative(e.Message()));
      } catch (const std::exception& e) {
        return CliError(e.what());
      }
    }
  }
  // Reached only when no registered name matches args[0].
  return CliError("unknown command '" + QuotedArgument(args[0]) + "' (see nelvo-cli --help)");
}
