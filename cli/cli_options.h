// Reading the options the commands share: image sizes and output extensions.
#pragma once

#include <string>

constexpr int kMaxImageSide = 20000;

// "WIDTHxHEIGHT", each 1 to kMaxImageSide; false for anything else.
bool ParseImageSize(const std::string& text, int& width, int& height);
// The extension of the file name of `path`, dot included, lower-cased; empty when it has none.
std::string FileExtension(const std::string& path);
