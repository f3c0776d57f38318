// nelvo-cli render: the grid of a layout or puzzle file as a PNG, SVG or PDF file.
#include <QByteArray>
#include <QDateTime>
#include <QSize>
#include <QString>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli_command.h"
#include "cli_file_date.h"
#include "cli_files.h"
#include "cli_gui_application.h"
#include "cli_language.h"
#include "cli_options.h"
#include "nelvo_puzzle.h"
#include "puzzle_export.h"
#include "vek_files.h"
#include "vek_message_patterns.h"
#include "vek_utils.h"

namespace {

int RunRender(const std::vector<std::string>& args) {
  std::vector<std::string> files;
  // This default size applies only to PNG and SVG output.
  QSize size(1600, 1200);
  std::optional<TLanguage> language;
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--size") {
      int width = 0;
      int height = 0;
      // A --size with no value after it, or with a value ParseImageSize rejects, ends the command
      // here.
      if (i + 1 >= args.size() || !ParseImageSize(args[i + 1], width, height)) {
        return CliError("--size wants WIDTHxHEIGHT, each 1 to " + std::to_string(kMaxImageSide));
      }
      size = QSize(width, height);
      // This skips the WxH value that was just consumed.
      ++i;
    } else if (TakeLanguageOption(args, i, language)) {
      continue;
    } else if (args[i].starts_with("--")) {
      return CliError("unknown option '" + QuotedArgument(args[i]) + "'");
    } else {
      files.push_back(args[i]);
    }
  }
  // Exactly FILE and OUT must remain, in that order.
  if (files.size() != 2) {
    return CliError("render wants FILE and OUT (see nelvo-cli render --help)");
  }
  // The extension of OUT picks the format. It is checked before FILE is read, so a wrong OUT never
  // costs a load.
  const std::string ext = FileExtension(files[1]);
  if (ext != ".png" && ext != ".svg" && ext != ".pdf") {
    return CliError("OUT must end in .png, .svg or .pdf: '" + QuotedName(files[1]) + "'");
  }

  // Listing files[0] refuses an OUT that is FILE.
  CheckOutputFile(files[1], {files[0]});

  TPuzzleSetup setup;
  setup.ReadDefaultList = false;
  TPuzzle puzzle(setup);
  LoadCliLayout(puzzle, files[0]);
  ApplyLanguageOption(puzzle, language);

  // The cell count is multiplied in long long: a 50000 by 50000 grid gives 2500000000 cells, which
  // overflows an int.
  const std::string tooLarge = WhyNotDrawn(
      static_cast<long long>(puzzle.FieldWidth()) * puzzle.FieldHeight(), ext, size.width(),
      size.height());
  if (!tooLarge.empty()) {
    return CliError(tooLarge);
  }
  // The Qt application is made only once every check has passed. It lives until the function
  // returns.
  auto app = MakeGuiApplication();
  QByteArray bytes;
  if (ext == ".png") {
    bytes = PuzzlePng(puzzle, size);
  } else if (ext == ".svg") {
    bytes = PuzzleSvg(puzzle, size);
  } else {
    // The PDF output ignores --size. Its date comes from ReproducibleDate for FILE, read as UTC.
    bytes = PuzzlePdf(puzzle,
                      QDateTime::fromSecsSinceEpoch(ReproducibleDate(files[0]), Qt::UTC));
  }
  // An empty result means drawing failed, and nothing is written.
  if (bytes.isEmpty()) {
    return CliError("could not draw '" + QuotedName(files[1]) + "'");
  }
  WriteFileAtomic(PathFromNative(files[1]),
                  std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
  return 0;
}

}  // namespace

NELVO_CLI_COMMAND({"render", "render FILE OUT [--size WxH] [--language nl|en]",
                   {VEK_MESSAGE("CliHelp",
                   "usage: nelvo-cli render FILE OUT [--size WxH] [--language nl|en]\n"
                   "\n"
                   "Draws the grid of FILE (a layout or a puzzle, as it is) into OUT. The\n"
                   "extension of OUT picks the format:\n"
                   "  .png, .svg  the grid as the window shows it, on a white image of\n"
                   "              WxH pixels (default 1600x1200)\n"
                   "  .pdf        one landscape A4 page laid out as printing does\n"
                   "              (--size does not apply), dated SOURCE_DATE_EPOCH when it\n"
                   "              is set, else with FILE's time of change\n"
                   "OUT may not be FILE, nor a read-only file. Grids of more than 100000\n"
                   "cells and images of more than 100000000 pixels are not drawn.\n"
                   "\n"
                   "options:\n"),
                    kLanguageOptionHelp},
                   RunRender});
