#pragma once

namespace platform {

// The keys the app tells apart, as the event pump reports them: the layers
// above the platform never see a toolkit's key codes. Letters and digits take
// their capital's or digit's character code, the others the codes of browser
// key events, so a key prints as a familiar number.
enum class Key : int {
  UNKNOWN = 0,
  BACKSPACE = 8,
  TAB = 9,
  ENTER = 13,
  ESCAPE = 27,
  SPACE = 32,
  PAGE_UP = 33,
  PAGE_DOWN = 34,
  END = 35,
  HOME = 36,
  LEFT = 37,
  UP = 38,
  RIGHT = 39,
  DOWN = 40,
  INSERT = 45,
  DELETE = 46,
  DIGIT_0 = '0',
  DIGIT_9 = '9',
  A = 'A',
  L = 'L',
  V = 'V',
  Z = 'Z',
  // The device back key (Android's back, a keyboard's browser-back key).
  BACK = 166,
  // The underscore key of Japanese keyboards.
  JP_UNDERSCORE = 226,
  // A key the app has no rule for.
  OTHER = 1000,
};

// A letter's key from its character ('a' or 'A'), a digit's from its digit.
constexpr Key keyOfCharacter(char c) {
  if (c >= 'a' && c <= 'z') return static_cast<Key>(c - 'a' + 'A');
  if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return static_cast<Key>(c);
  return Key::OTHER;
}

}  // namespace platform
