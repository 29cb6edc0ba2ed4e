#include "framework/runtime/fonts.h"

#include <fontconfig/fontconfig.h>

#include <array>
#include <string_view>

namespace rt {
namespace {

// Gothic: every half-width glyph exactly half as wide as a full-width one.
constexpr FontFace kGothic{"IPAGothic", "fonts-ipafont-gothic", 1.0, 0.85, false};
// A serif metric-compatible with the classic Roman face; narrowed so that an italic letter
// at the glyph renderer's scales fits the advance it is given.
constexpr FontFace kSerif{"Liberation Serif", "fonts-liberation", 0.6, 1.08, false};
// Only the letter l is drawn in this face, as the script small l of the Gothic font.
constexpr FontFace kScriptL{"IPAGothic", "fonts-ipafont-gothic", 0.45, 0.85, true};

bool family_installed(const char* family) {
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(family));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    bool found = false;
    FcChar8* name = nullptr;
    if (match && FcPatternGetString(match, FC_FAMILY, 0, &name) == FcResultMatch) {
        found = std::string_view(reinterpret_cast<const char*>(name)) == family;
    }
    if (match) FcPatternDestroy(match);
    FcPatternDestroy(pattern);
    return found;
}

}  // namespace

const FontFace& face_for(const std::string& cp932_name) {
    if (cp932_name == "Times New Roman") return kSerif;
    if (cp932_name == "MT Extra") return kScriptL;
    return kGothic;
}

std::string missing_font_message() {
    for (const FontFace* face : std::array{&kGothic, &kSerif}) {
        if (!family_installed(face->family)) {
            return std::string("missing font: ") + face->family +
                   "; install it with: apt-get install " + face->package;
        }
    }
    return {};
}

}  // namespace rt
