// Reading the options the commands share: counts, seconds, image sizes and output extensions.
#pragma once

#include <cstdint>
#include <string>

constexpr int kMaxImageSide = 20000;

// A file name or another argument quoted in an error line: at most 80 characters of it (see
// QuotedPath and QuotedInput), its bytes as they were typed.
std::string QuotedName(const std::string& path);
std::string QuotedArgument(const std::string& arg);

// The largest drawing the commands make: its memory grows with the grid's cells (an SVG or PDF
// file holds every one) and with an image's pixels, and stays under about 1 GB within these.
constexpr long long kMaxDrawnCells = 100000;
constexpr long long kMaxImagePixels = 100000000;
// Why a grid of `cells` cells is not drawn to the format of `extension` (".png", ".svg",
// ".pdf") at `width` x `height` pixels, as an error line; empty when it is.
std::string WhyNotDrawn(long long cells, const std::string& extension, int width, int height);

// "WIDTHxHEIGHT", each 1 to kMaxImageSide; false for anything else.
bool ParseImageSize(const std::string& text, int& width, int& height);
// The extension of the file name of `path`, dot included, lower-cased; empty when it has none.
std::string FileExtension(const std::string& path);
// A whole number of at least 1 (at most 18 digits); false for anything else.
bool ParseCount(const std::string& text, long long& value);
// A whole number of at least 0 (at most 18 digits); false for anything else.
bool ParseNumber(const std::string& text, long long& value);
// A number of seconds above 0 and below 10^9, decimals allowed ("2", "0.5", ".5"); false for
// anything else.
bool ParseSeconds(const std::string& text, double& value);
constexpr char kSecondsWanted[] =
    "--seconds wants a number of seconds above 0 and below 1000000000 (e.g. 30 or 0.5)";
// A seed: any whole number of 64 bits, 0 to 18446744073709551615; false for anything else.
bool ParseSeed(const std::string& text, uint64_t& value);
constexpr char kSeedWanted[] = "--seed wants a whole number from 0 to 18446744073709551615";
// A length on paper with its unit, "180mm", "18cm", "7.5in" or "510pt", in millimetres; false
// for anything else, for 0 and for more than kMaxLengthMm.
constexpr double kMaxLengthMm = 1000;
bool ParseLength(const std::string& text, double& millimetres);
