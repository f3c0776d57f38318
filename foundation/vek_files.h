// Files at the boundary of the library: paths are 16-bit text, contents are bytes. Every file
// is written atomically (a temporary file beside it, then a rename), so a failed save never
// destroys the previous file.
#pragma once

#include <string>

bool FileExists(const std::u16string& path);  // links are followed
// The whole file; raises EFileError when it cannot be opened or read.
std::string ReadFileBytes(const std::u16string& path);
// Replaces the file atomically; raises EFileError when it cannot be written.
void WriteFileAtomic(const std::u16string& path, const std::string& bytes);
std::string PathToNative(const std::u16string& path);
