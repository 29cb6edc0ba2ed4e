#pragma once
// Conversion between the programs' cp932 texts and the UTF-8 that fonts and windows speak.
#include <iconv.h>

#include <string>
#include <string_view>

namespace rt {

// Opens the two converters (cp932 to UTF-8 and back) once, at start-up; later calls only report
// the first result. The empty text when both are there, otherwise one sentence naming what is
// missing and the package that provides it. The conversions below open them on first use.
std::string open_text_converters();

// The function that opens one converter, as iconv_open does.
using ConverterOpener = iconv_t (*)(const char* to, const char* from);
// Closes the converters and opens them again with `opener` (iconv_open when null): tests stand
// in for a system without the converter with it. Returns what open_text_converters returns.
std::string reopen_text_converters(ConverterOpener opener);

// Bytes that are not valid cp932 become U+FFFD. Never fails: without a converter every byte
// outside ASCII becomes U+FFFD.
std::string cp932_to_utf8(std::string_view cp932);
// Characters that cp932 cannot hold are dropped (all but ASCII when there is no converter).
std::string utf8_to_cp932(std::string_view utf8);

}  // namespace rt
