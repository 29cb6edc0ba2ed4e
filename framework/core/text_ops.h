#pragma once
// Operations on cp932 texts: by characters (a two-byte character counts one) and by bytes.
// Positions are counted from 1, as the lessons count them; 0 means "not found".
#include <string>
#include <string_view>

namespace fw {

// True for the first byte of a two-byte cp932 character.
bool is_lead_byte(unsigned char byte);

// Number of characters; a lead byte at the very end counts as one character.
int char_count(std::string_view text);
// The n-th character (1-based), or the empty text when n is outside the text.
std::string char_at(std::string_view text, int n);
std::string char_left(std::string_view text, int count);
std::string char_right(std::string_view text, int count);
// Characters from position start (1-based), at most count of them (count < 0: to the end).
std::string char_mid(std::string_view text, int start, int count = -1);
// Character position of the first occurrence of needle, searched character by character from
// character position from, so a needle never matches across a character boundary.
int char_find(std::string_view text, std::string_view needle, int from = 1);

// Byte position of the first occurrence of needle at or after byte position from.
int byte_find(std::string_view text, std::string_view needle, int from = 1);
// Bytes from byte position start (1-based), at most count of them (count < 0: to the end).
std::string byte_mid(std::string_view text, int start, int count = -1);

}  // namespace fw
