// Files at the boundary of the library: paths are 16-bit text, contents are bytes. Every file
// is written atomically (a temporary file beside it, then a rename), so a failed save never
// destroys the previous file.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

bool FileExists(const std::u16string& path);  // links are followed
// The whole file; raises EFileError when it cannot be opened or read.
std::string ReadFileBytes(const std::u16string& path);
// Reads the file piece by piece, so a caller that converts it need not hold all its bytes:
// `sizeKnown` is told the file's size first when the system knows it, `take` gets the pieces in
// order. Raises what ReadFileBytes raises.
void ReadFilePieces(const std::u16string& path, const std::function<void(size_t)>& sizeKnown,
                    const std::function<void(std::string_view)>& take);
// Replaces the file atomically; raises EFileError when it cannot be written. Only a regular
// file is replaced (a link is followed first): a folder, FIFO or device is an error.
void WriteFileAtomic(const std::u16string& path, std::string_view bytes);
// Replaces several files as one save: each is written beside its target first, and a failure
// at any point leaves every old file as it was (or absent, as it was).
void WriteFilesAtomic(const std::vector<std::pair<std::u16string, std::string>>& files);
// Why a save to `path` would be refused before anything is written (links followed; a folder,
// FIFO, device or socket; a name longer than the folder allows), as the end of an error
// line; empty when the save may go ahead.
std::u16string WhyNotWritable(const std::u16string& path);

// Paths between the system's bytes and 16-bit text. Linux allows any bytes in a name, so a
// byte that is not part of valid UTF-8 becomes U+DC80..U+DCFF (0x80..0xFF) on the way in and
// that byte again on the way out: every name the system gives is handed back unchanged.
std::u16string PathFromNative(std::string_view path);
std::string PathToNative(const std::u16string& path);
