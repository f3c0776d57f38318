// The JSON reader. It walks the text with an explicit stack of open arrays and objects, so a
// document nested MaxJsonDepth deep is read without deep recursion. Every error is an
// EJsonException naming the position where it was found; the target then holds no content.
#pragma once

#include <string>
#include <vector>

class TJsonValue;
class TJsonObject;
class TJSonArray;

class TJsonReader {
 public:
  // Each reads at the 1-based position `p` and leaves `p` after what it read.
  static void ReadValue(TJsonValue& v, const std::u16string& text, int& p);
  static void ReadObject(TJsonObject& o, const std::u16string& text, int& p);
  static void ReadArray(TJSonArray& a, const std::u16string& text, int& p);

 private:
  // An array or object whose members are being read. `OfValue` marks one that is the content
  // of a value being read (closing it ends that value); `AfterItem` that an item was just read.
  struct TFrame {
    TJsonObject* Obj = nullptr;
    TJSonArray* Arr = nullptr;
    bool OfValue = false;
    bool AfterItem = false;
  };

  TJsonReader(const std::u16string& text, int p);

  void StartValue(TJsonValue* v);
  void FinishValue();
  void OpenArray(TJSonArray* a, bool ofValue);
  void OpenObject(TJsonObject* o, bool ofValue);
  void Run();
  void StepArray();
  void StepObject();
  void CloseFrame();
  bool StartsWith(const char16_t* word) const;
  [[noreturn]] void Fail(const char16_t* prefix, int pos) const;

  const std::u16string& FText;
  const int FLength;
  int FPos;
  int FDepth = 0;  // values being read
  std::vector<TFrame> FStack;
};
