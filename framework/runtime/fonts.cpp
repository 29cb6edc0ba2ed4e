#include "framework/runtime/fonts.h"

#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <array>
#include <map>
#include <memory>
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
// The faces of every family that the texts are drawn in.
constexpr std::array kFamilies{&kGothic, &kSerif};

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

// A fontconfig pattern, destroyed with its owner.
using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;

// Fontconfig answers a request it has no memory for with nothing.
std::runtime_error lookup_failure(const char* family) {
    return std::runtime_error(std::string("not enough memory to look up the font ") + family);
}

// The installed font that fontconfig matches best to the request; null when none matches.
Pattern best_match(FcPattern& request, const char* family) {
    if (!FcConfigSubstitute(nullptr, &request, FcMatchPattern)) throw lookup_failure(family);
    FcDefaultSubstitute(&request);
    FcResult result = FcResultNoMatch;
    return {FcFontMatch(nullptr, &request, &result), FcPatternDestroy};
}

// The file and face index that fontconfig chooses for a family in a weight and slant.
std::pair<std::string, int> font_file(const char* family, bool bold, bool italic) {
    const Pattern request(FcPatternCreate(), FcPatternDestroy);
    if (!request || !FcPatternAddString(request.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family)) ||
        !FcPatternAddInteger(request.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR) ||
        !FcPatternAddInteger(request.get(), FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN)) {
        throw lookup_failure(family);
    }
    const Pattern match = best_match(*request, family);
    std::pair<std::string, int> found{"", 0};
    FcChar8* file = nullptr;
    if (match && FcPatternGetString(match.get(), FC_FILE, 0, &file) == FcResultMatch) {
        found.first = reinterpret_cast<const char*>(file);
        FcPatternGetInteger(match.get(), FC_INDEX, 0, &found.second);
    }
    return found;
}

LoadedFace load_face(const FontFace& face, bool bold, bool italic) {
    const auto [file, index] = font_file(face.family, bold, italic);
    FT_Face ft_face = nullptr;
    if (file.empty() || FT_New_Face(freetype(), file.c_str(), index, &ft_face) != 0) {
        throw std::runtime_error(std::string("cannot open the font ") + face.family);
    }
    cairo_font_face_t* cairo_face = cairo_ft_font_face_create_for_ft_face(ft_face, 0);
    if (const cairo_status_t status = cairo_font_face_status(cairo_face); status != CAIRO_STATUS_SUCCESS) {
        cairo_font_face_destroy(cairo_face);
        FT_Done_Face(ft_face);
        throw std::runtime_error(std::string("cannot use the font ") + face.family + ": " +
                                 cairo_status_to_string(status));
    }
    const double units = ft_face->units_per_EM;
    return {cairo_face, ft_face->ascender / units, -ft_face->descender / units};
}

// A face's family, weight (bold) and slant (italic).
using FaceKey = std::tuple<std::string_view, bool, bool>;

// Opens every family's faces in each weight and slant that are not open yet.
void open_every_face(std::map<FaceKey, LoadedFace>& faces) {
    for (const FontFace* family : kFamilies) {
        for (const bool italic : {false, true}) {
            for (const bool bold : {false, true}) {
                const FaceKey key{family->family, bold, italic};
                if (!faces.contains(key)) faces.emplace(key, load_face(*family, bold, italic));
            }
        }
    }
}

// Every family's faces in each weight and slant are opened together, on the first text (at start),
// and kept for the whole run: a text drawn later needs no font lookup, which fontconfig may then
// have no memory for. So the error page, drawn in the pen of the moment something failed, finds
// its face whatever that pen is. Faces that could not be opened are tried again on the next text.
const LoadedFace& loaded_face(const FontFace& face, bool bold, bool italic) {
    static std::map<FaceKey, LoadedFace> faces;
    if (faces.size() < kFamilies.size() * 4) open_every_face(faces);
    return faces.at({face.family, bold, italic});
}

bool family_installed(const char* family) {
    const Pattern request(FcNameParse(reinterpret_cast<const FcChar8*>(family)), FcPatternDestroy);
    if (!request) throw lookup_failure(family);
    const Pattern match = best_match(*request, family);
    FcChar8* name = nullptr;
    return match && FcPatternGetString(match.get(), FC_FAMILY, 0, &name) == FcResultMatch &&
           std::string_view(reinterpret_cast<const char*>(name)) == family;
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
    for (const FontFace* face : kFamilies) {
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
