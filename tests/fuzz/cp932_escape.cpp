// Copies a UTF-8 source file with every character outside ASCII written as octal escapes of its
// cp932 bytes. The fuzzers are built with clang, which cannot encode string literals in cp932
// as the main build does (-fexec-charset=CP932); on the escaped copies it gives the same bytes.
// Usage: cp932_escape INPUT OUTPUT
#include <iconv.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

namespace {

// The cp932 bytes of one UTF-8 character, or the empty text when cp932 has no such character.
std::string to_cp932(iconv_t cd, std::string character) {
    char buffer[8];
    char* in = character.data();
    std::size_t in_left = character.size();
    char* out = buffer;
    std::size_t out_left = sizeof buffer;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    if (iconv(cd, &in, &in_left, &out, &out_left) == static_cast<std::size_t>(-1)) return {};
    return std::string(buffer, static_cast<std::size_t>(out - buffer));
}

std::size_t utf8_length(unsigned char lead) {
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: cp932_escape INPUT OUTPUT\n");
        return 2;
    }
    std::ifstream input(argv[1], std::ios::binary);
    const std::string source((std::istreambuf_iterator<char>(input)), std::istreambuf_iterator<char>());
    iconv_t cd = iconv_open("CP932", "UTF-8");
    if (!input || cd == reinterpret_cast<iconv_t>(-1)) {
        std::fprintf(stderr, "cp932_escape: cannot read %s or convert to CP932\n", argv[1]);
        return 1;
    }
    std::ostringstream output;
    for (std::size_t i = 0; i < source.size();) {
        const auto byte = static_cast<unsigned char>(source[i]);
        if (byte < 0x80) {
            output << source[i++];
            continue;
        }
        const std::size_t length = utf8_length(byte);
        // A character without a cp932 form can only stand in a comment (the main build would
        // reject it in a literal); a "?" keeps the comment.
        const std::string bytes = to_cp932(cd, source.substr(i, length));
        if (bytes.empty()) output << '?';
        for (const char b : bytes) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\%03o", static_cast<unsigned char>(b));
            output << escape;
        }
        i += length;
    }
    iconv_close(cd);
    std::ofstream file(argv[2], std::ios::binary);
    file << output.str();
    if (!file) {
        std::fprintf(stderr, "cp932_escape: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
