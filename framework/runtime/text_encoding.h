#pragma once
// Conversion between the programs' cp932 texts and the UTF-8 that fonts and windows speak.
#include <string>
#include <string_view>

namespace rt {

// Bytes that are not valid cp932 become U+FFFD.
std::string cp932_to_utf8(std::string_view cp932);
// Characters that cp932 cannot hold are dropped.
std::string utf8_to_cp932(std::string_view utf8);

}  // namespace rt
