// A line-oriented text file, as the text-file form of the library's objects reads and writes
// it: 8-bit Windows-1252 text, lines ended by CR LF, numbers in decimal.
//
// Reading takes the whole file at once; lines may end in CR LF, LF or CR. Writing collects the
// lines and replaces the file only on Close, atomically, so a save that fails half-way leaves
// the previous file as it was. A text with characters outside Windows-1252 is written as UTF-8
// with a byte-order mark instead, so that no character is lost; reading recognises that mark.
#pragma once

#include <string>

class TVekTextFile {
 public:
  TVekTextFile() = default;
  TVekTextFile(const TVekTextFile&) = delete;
  TVekTextFile& operator=(const TVekTextFile&) = delete;

  // Opens `path` for reading; raises EFileError when it cannot be read.
  void Reset(const std::u16string& path);
  // Opens `text` (already decoded) for reading, as if it were a file's content.
  void ResetText(std::u16string text);
  // Starts a new file for `path`; nothing is written before Close.
  void Rewrite(const std::u16string& path);
  // Starts writing into memory only (Text() gives the result; Close writes nothing).
  void RewriteText();
  // After writing: replaces the file with the lines written. Raises EFileError on failure.
  void Close();

  bool Eof() const { return FPos >= FText.size(); }
  // The next line without its line end; empty at the end of the file.
  std::u16string ReadLn();
  // The next line as a decimal integer; raises EVekError when it is not one.
  int ReadInteger();

  void WriteLn(const std::u16string& line);
  void WriteLn(long long value);

  // The text read or written, lines ended by CR LF.
  const std::u16string& Text() const { return FText; }
  // The bytes Close writes for `text`.
  static std::string EncodeText(const std::u16string& text);
  static std::u16string DecodeText(const std::string& bytes);

 private:
  std::u16string FPath;
  std::u16string FText;
  size_t FPos = 0;
  bool FWriting = false;
};
