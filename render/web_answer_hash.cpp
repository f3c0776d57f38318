/*
 * Salts the letter with the puzzle id and cell number, hashes the UTF-16 code units with FNV-1a,
 * mixes the result with a finaliser, and prints it as eight hex digits.
 */
#include "web_answer_hash.h"

#include <cstdio>

#include "vek_utils.h"

namespace {

uint32_t Fnv1a(uint32_t h, std::u16string_view text) {
  for (const char16_t c : text) {
    h ^= c;
    h *= 0x01000193u;
  }
  return h;
}

uint32_t Finalise(uint32_t h) {
  h ^= h >> 16;
  h *= 0x85EBCA6Bu;
  h ^= h >> 13;
  h *= 0xC2B2AE35u;
  h ^= h >> 16;
  return h;
}

}  // namespace

uint32_t WebAnswerHash(std::u16string_view id, int cell, std::u16string_view letter) {
  const std::u16string salted =
      std::u16string(id) + u"/" + IntToStr(cell) + u"/" + std::u16string(letter);
  return Finalise(Fnv1a(0x811C9DC5u, salted));
}

std::string WebAnswerHashText(std::u16string_view id, int cell, std::u16string_view letter) {
  char text[9];
  // Nine bytes: eight zero-padded digits and the terminator.
  std::snprintf(text, sizeof text, "%08x", WebAnswerHash(id, cell, letter));
  return text;
}
