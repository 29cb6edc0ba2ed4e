#include "framework/runtime/fonts.h"

#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <array>
#include <map>
#include <stdexcept>
#include <string_view>
#include <tuple>

#include "framework/runtime/install_command.h"
#include "framework/runtime/page.h"

namespace rt {
namespace {

// Universal-design Gothic with a fixed half-width pitch, a plain zero and a real bold face.
constexpr FontFace kGothic{"BIZ UDGothic", "fonts-morisawa-bizud-gothic", 0.9, 0.9, true, true, 0, false};
// A serif metric-compatible with the classic Roman face.
constexpr FontFace kSerif{"Liberation Serif", "fonts-liberation", 0.46, 0.8, false, false, 10.45, false};
// Only the letter l is drawn in this face, as the script small l of the Gothic font.
constexpr FontFace kScriptL{"BIZ UDGothic", "fonts-morisawa-bizud-gothic", 0.45, 0.9, false, true, 0, true};

// One font file of a face, opened once for the whole run.
struct LoadedFace {
    cairo_font_face_t* cairo_face;
    double ascent;   // above the baseline, in ems
    double descent;  // below the baseline, in ems
};

FT_Library freetype() {
    static FT_Library library = [] {
        FT_Library opened = nullptr;
        if (FT_Init_FreeType(&opened) != 0) throw std::runtime_error("cannot start FreeType");
        return opened;
    }();
    return library;
}

// The file and face index that fontconfig chooses for a family in a weight and slant.
std::pair<std::string, int> font_file(const char* family, bool bold, bool italic) {
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    std::pair<std::string, int> found{"", 0};
    FcChar8* file = nullptr;
    if (match && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
        found.first = reinterpret_cast<const char*>(file);
        FcPatternGetInteger(match, FC_INDEX, 0, &found.second);
    }
    if (match) FcPatternDestroy(match);
    FcPatternDestroy(pattern);
    return found;
}

LoadedFace load_face(const FontFace& face, bool bold, bool italic) {
    const auto [file, index] = font_file(face.family, bold, italic);
    FT_Face ft_face = nullptr;
    if (file.empty() || FT_New_Face(freetype(), file.c_str(), index, &ft_face) != 0) {
        throw std::runtime_error(std::string("cannot open the font ") + face.family);
    }
    const double units = ft_face->units_per_EM;
    return {cairo_ft_font_face_create_for_ft_face(ft_face, 0), ft_face->ascender / units,
            -ft_face->descender / units};
}

// The faces are opened on first use and kept for the whole run.
const LoadedFace& loaded_face(const FontFace& face, bool bold, bool italic) {
    static std::map<std::tuple<const FontFace*, bool, bool>, LoadedFace> faces;
    const auto key = std::make_tuple(&face, bold, italic);
    auto found = faces.find(key);
    if (found == faces.end()) found = faces.emplace(key, load_face(face, bold, italic)).first;
    return found->second;
}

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

TextSetting text_setting(const PenState& pen, int h, int v) {
    const FontFace& face = face_for(pen.font_name);
    const LoadedFace& loaded = loaded_face(face, pen.bold, pen.italic);
    const double size = std::max<double>(pen.font_size, face.minimum_size);
    const double em = size / (loaded.ascent + loaded.descent);  // the cell's em a scale unit
    const double em_down = em * v * face.glyph_height;
    const double baseline = loaded.ascent * (face.hangs_from_top ? em_down : em * v);
    return {&face, loaded.cairo_face, em * h * face.glyph_width, em_down, baseline};
}

std::string missing_font_message() {
    std::string families, packages;
    int missing = 0;
    for (const FontFace* face : std::array{&kGothic, &kSerif}) {
        if (family_installed(face->family)) continue;
        families += std::string(missing == 0 ? "" : ", ") + face->family;
        packages += std::string(missing == 0 ? "" : " ") + face->package;
        ++missing;
    }
    if (missing == 0) return {};
    return std::string(missing == 1 ? "missing font: " : "missing fonts: ") + families + "; install " +
           (missing == 1 ? "it" : "them") + " with: " + install_command(packages);
}

}  // namespace rt
