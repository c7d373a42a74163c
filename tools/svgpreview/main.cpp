// svgpreview: renders every SVG sprite under a folder into one labelled
// contact-sheet PNG through SDL_image (the rasteriser the game uses), and
// warns about SVG features that rasteriser ignores.
// Usage: svgpreview [--scale S] [--width W] [--only PREFIX] <sprites folder> <out.png>
//        svgpreview --layout FILE [--scale S] <sprites folder> <out.png>
// A layout file places sprites on the 1080 x 1920 reference screen, one per
// line: "Dice/dice_3 100 200" (top-left corner) or "UI/panel 90 400 900 700"
// (stretched to that size), either optionally followed by a tint "#243A57"
// (multiplied in, as the game tints images); a line starting with '#' is a
// comment. It mocks a screen up.
// Build: see build.sh next to this file.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Lets a surface free itself on every return path; unique_ptr does not call the deleter for null.
struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// The font has to be closed while SDL_ttf is still initialised, which is why main resets it before
// TTF_Quit.
struct FontDeleter {
    void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
};
using Font = std::unique_ptr<TTF_Font, FontDeleter>;

// Defaults hold unless a flag replaces them. When layout is set, main takes the layout path, where
// sheetWidth and only have no effect.
struct Options {
    float scale = 0.5f;
    int sheetWidth = 1800;
    std::string only;
    fs::path layout;
    fs::path folder;
    fs::path output;
};

// Owns its two surfaces, so it can be moved but not copied. LoadCells only keeps cells whose
// picture is set, while label may be null and is tested before each use.
struct Cell {
    std::string name;
    Surface picture;
    Surface label;
    bool tinted = false;
};

constexpr int PADDING = 12;
constexpr int LABEL_GAP = 4;
constexpr int CHECKER = 10;
constexpr int MIN_CELL_WIDTH = 120;
constexpr SDL_Color INK{0x24, 0x3A, 0x57, 255};
constexpr const char* FONT_PATH = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// What nanosvg does not draw, so a sprite using it would render wrongly.
constexpr std::array<std::string_view, 8> UNSUPPORTED = {
    "<text", "filter", "<mask", "clipPath", "<use", "<symbol", "<style", "<pattern"};

// A flag given last, with no value after it, falls through to the positional list: "sprites
// out.png --scale" gives three positionals and is refused. An unknown flag is counted as a
// positional in the same way.
bool ParseOptions(int argc, char** argv, Options& options)
{
    std::vector<std::string> positional;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        const bool hasValue = i + 1 < argc;
        if (argument == "--scale" && hasValue) {
            options.scale = std::strtof(argv[++i], nullptr);
        } else if (argument == "--width" && hasValue) {
            options.sheetWidth = std::atoi(argv[++i]);
        } else if (argument == "--only" && hasValue) {
            options.only = argv[++i];
        } else if (argument == "--layout" && hasValue) {
            options.layout = argv[++i];
        } else {
            positional.push_back(argument);
        }
    }
    // strtof and atoi return 0 for text such as "abc", so the tests for a positive value also
    // catch words given in place of numbers.
    if (positional.size() != 2 || options.scale <= 0 || options.sheetWidth <= 0) return false;
    options.folder = positional[0];
    options.output = positional[1];
    return true;
}

// Returns the bytes unchanged. A file that cannot be opened gives an empty string rather than an
// error, so the callers notice it only through the decoding that follows.
std::string ReadText(const fs::path& file)
{
    std::ifstream stream(file, std::ios::binary);
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

// Only prints warnings: a sprite that draws one is still rendered and does not change the exit
// status.
void Lint(const std::string& name, const std::string& text)
{
    // This is a plain substring search, so "filter" and "clipPath", which have no leading '<',
    // match attributes as well as tags. Each feature is reported at most once per sprite.
    for (std::string_view feature : UNSUPPORTED) {
        if (text.find(feature) != std::string::npos) {
            std::fprintf(stderr, "svgpreview: %s uses %.*s, which is not rendered\n", name.c_str(),
                         static_cast<int>(feature.size()), feature.data());
        }
    }
    // nanosvg reads bare numbers in bounding-box gradients as pixels, so a
    // gradient from "0" to "1" collapses to its last colour: use percentages.
    static const std::regex gradientTag(R"re(<(linear|radial)Gradient[^>]*>)re");
    // Only digits and dots may stand between the quotes, so x2="1" matches and x2="100%" does not.
    // The leading \s keeps the short names from matching the tail of a longer attribute name.
    static const std::regex bareFraction(R"re(\s(x1|y1|x2|y2|cx|cy|r|fx|fy)="[0-9.]+")re");
    for (auto tag = std::sregex_iterator(text.begin(), text.end(), gradientTag); tag != std::sregex_iterator(); ++tag) {
        const std::string found = tag->str();
        // Gradients in userSpaceOnUse units are exempt, because plain numbers are the right
        // coordinates there.
        if (found.find("userSpaceOnUse") == std::string::npos && std::regex_search(found, bareFraction)) {
            std::fprintf(stderr, "svgpreview: %s has a gradient with bare-number coordinates; use percentages\n",
                         name.c_str());
        }
    }
    if (text.find("viewBox") == std::string::npos) {
        std::fprintf(stderr, "svgpreview: %s has no viewBox\n", name.c_str());
    }
}

// A width and height of 0 ask for the drawing's own size. The stream reads straight from the
// string's memory without copying it, so text must stay alive and unchanged during the call.
Surface Decode(const std::string& text, int width, int height)
{
    SDL_RWops* stream = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
    return Surface(IMG_LoadSizedSVG_RW(stream, width, height));
}

// The sprite at its reference size times the scale; null when it does not parse.
Surface Render(const std::string& text, float scale)
{
    // The first decode is only there to learn the size. The second rasterises the vector drawing
    // again at the wanted size, which keeps edges sharper than resampling the first picture would.
    Surface natural = Decode(text, 0, 0);
    if (!natural || natural->w <= 0 || natural->h <= 0) return nullptr;
    // Adding 0.5 before truncating rounds to nearest: 101 wide at scale 0.5 gives 51. The minimum
    // of 1 matters because a 0 would ask Decode for the natural size instead of a tiny one.
    const int width = std::max(1, static_cast<int>(static_cast<float>(natural->w) * scale + 0.5f));
    const int height = std::max(1, static_cast<int>(static_cast<float>(natural->h) * scale + 0.5f));
    return Decode(text, width, height);
}

// "a_2" before "a_10": runs of digits compare by value.
bool NaturalLess(const std::string& left, const std::string& right)
{
    // The two indexes move separately because equal numbers can differ in length. For "a_2" and
    // "a_10" the letters match one by one, then the runs are read as 2 and 10, and 2 < 10 decides.
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < left.size() && j < right.size()) {
        const bool leftDigit = std::isdigit(static_cast<unsigned char>(left[i])) != 0;
        const bool rightDigit = std::isdigit(static_cast<unsigned char>(right[j])) != 0;
        if (leftDigit && rightDigit) {
            std::size_t leftEnd = i;
            std::size_t rightEnd = j;
            while (leftEnd < left.size() && std::isdigit(static_cast<unsigned char>(left[leftEnd])) != 0) ++leftEnd;
            while (rightEnd < right.size() && std::isdigit(static_cast<unsigned char>(right[rightEnd])) != 0) ++rightEnd;
            const unsigned long leftValue = std::stoul(left.substr(i, leftEnd - i));
            const unsigned long rightValue = std::stoul(right.substr(j, rightEnd - j));
            // Equal values do not decide the order; both indexes skip their whole run and the
            // comparison goes on behind it.
            if (leftValue != rightValue) return leftValue < rightValue;
            i = leftEnd;
            j = rightEnd;
        } else {
            if (left[i] != right[j]) return left[i] < right[j];
            ++i;
            ++j;
        }
    }
    // At least one side is used up here, so the one with nothing left sorts first. Counting what
    // is left, not the full lengths, makes "a_02" and "a_2" equivalent.
    return left.size() - i < right.size() - j;
}

std::vector<fs::path> SpriteFiles(const Options& options)
{
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(options.folder)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".svg") continue;
        // The name is the path below the sprites folder with forward slashes and no extension,
        // such as "UI/panel", so --only can select a folder as well as a file name prefix.
        const std::string name = fs::relative(entry.path(), options.folder).replace_extension().generic_string();
        // rfind with position 0 can only match at the start, which makes this a prefix test.
        if (name.rfind(options.only, 0) == 0) files.push_back(entry.path());
    }
    // Directory iteration has no defined order; sorting gives the sheet the same arrangement on
    // each run.
    std::sort(files.begin(), files.end(),
              [](const fs::path& left, const fs::path& right) { return NaturalLess(left.string(), right.string()); });
    return files;
}

// Sets ok to false when a sprite fails but never back to true, so the caller must pass it in as
// true. A failed sprite is left out and the others are still loaded.
std::vector<Cell> LoadCells(const Options& options, TTF_Font* font, bool& ok)
{
    std::vector<Cell> cells;
    const SDL_Color ink{40, 40, 40, 255};
    for (const fs::path& file : SpriteFiles(options)) {
        Cell cell;
        cell.name = fs::relative(file, options.folder).replace_extension().generic_string();
        const std::string text = ReadText(file);
        Lint(cell.name, text);
        cell.picture = Render(text, options.scale);
        if (!cell.picture) {
            std::fprintf(stderr, "svgpreview: %s does not parse\n", cell.name.c_str());
            ok = false;
            continue;
        }
        cell.label = Surface(TTF_RenderUTF8_Blended(font, cell.name.c_str(), ink));
        // Only the last part of the name is tested: "UI/icon_star" counts as an icon,
        // "icon_set/star" does not.
        cell.tinted = fs::path(cell.name).filename().string().rfind("icon_", 0) == 0;
        cells.push_back(std::move(cell));
    }
    return cells;
}

void FillChecker(SDL_Surface* sheet, SDL_Rect area, bool dark)
{
    const Uint32 first = dark ? SDL_MapRGB(sheet->format, 31, 94, 96) : SDL_MapRGB(sheet->format, 214, 208, 200);
    const Uint32 second = dark ? SDL_MapRGB(sheet->format, 24, 78, 80) : SDL_MapRGB(sheet->format, 236, 231, 224);
    for (int y = 0; y < area.h; y += CHECKER) {
        for (int x = 0; x < area.w; x += CHECKER) {
            // Squares in the last column and row are cut to the area, so the pattern does not
            // spill into neighbouring cells or labels.
            SDL_Rect square{area.x + x, area.y + y, std::min(CHECKER, area.w - x), std::min(CHECKER, area.h - y)};
            // x and y are multiples of CHECKER counted from the area's corner, so the quotient is
            // column plus row. At x 20, y 10 it is 3, which is odd and takes the second colour.
            SDL_FillRect(sheet, &square, ((x + y) / CHECKER) % 2 == 0 ? first : second);
        }
    }
}

// Icons are white and meant to be tinted: they are shown as drawn on a dark
// backdrop and tinted with the ink colour on a light one.
int PictureWidth(const Cell& cell)
{
    // An icon needs room for two copies side by side with PADDING between them; DrawCell splits
    // the width again on the same terms.
    return cell.tinted ? cell.picture->w * 2 + PADDING : cell.picture->w;
}

int CellWidth(const Cell& cell)
{
    // A long label widens its cell, so neighbouring labels cannot overlap.
    return std::max({PictureWidth(cell), cell.label ? cell.label->w : 0, MIN_CELL_WIDTH});
}

int CellHeight(const Cell& cell)
{
    return cell.picture->h + LABEL_GAP + (cell.label ? cell.label->h : 0);
}

// Shelf packing: cells left to right, a new shelf when the sheet is full.
std::vector<SDL_Point> Place(const std::vector<Cell>& cells, int sheetWidth, int& sheetHeight)
{
    // The result has one origin per cell in the same order, and main pairs them by index.
    std::vector<SDL_Point> origins;
    int x = PADDING;
    int y = PADDING;
    int shelf = 0;
    for (const Cell& cell : cells) {
        // With a sheet of 1800, a second cell 900 wide starts at 924 and would need 1836, so it
        // wraps. The test x > PADDING keeps a cell wider than the sheet on the shelf it has just
        // begun, instead of leaving an empty one above it.
        if (x + CellWidth(cell) + PADDING > sheetWidth && x > PADDING) {
            x = PADDING;
            y += shelf + PADDING;
            shelf = 0;
        }
        origins.push_back({x, y});
        x += CellWidth(cell) + PADDING;
        shelf = std::max(shelf, CellHeight(cell));
    }
    // The last shelf has not been added to y yet. Without cells this still gives a height of 24,
    // the two paddings.
    sheetHeight = y + shelf + PADDING;
    return origins;
}

void DrawPicture(SDL_Surface* sheet, SDL_Surface* picture, SDL_Rect backdrop, bool dark)
{
    FillChecker(sheet, backdrop, dark);
    // Centred across the backdrop and aligned with its top. Blending lets the checker show through
    // transparent parts.
    SDL_Rect where{backdrop.x + (backdrop.w - picture->w) / 2, backdrop.y, picture->w, picture->h};
    SDL_SetSurfaceBlendMode(picture, SDL_BLENDMODE_BLEND);
    SDL_BlitSurface(picture, nullptr, sheet, &where);
}

void DrawCell(SDL_Surface* sheet, Cell& cell, SDL_Point origin)
{
    if (cell.tinted) {
        // Undoes the sum in PictureWidth: a picture 100 wide has a cell of at least 212 and halves
        // of at least 100. One 40 wide falls under the minimum cell width of 120 when its label is
        // short, so each half is 54 and the picture is centred in it.
        const int half = (CellWidth(cell) - PADDING) / 2;
        DrawPicture(sheet, cell.picture.get(), {origin.x, origin.y, half, cell.picture->h}, true);
        // The colour modulation multiplies, turning white into the ink colour. It stays set on the
        // surface, so the untinted copy has to be drawn before this.
        SDL_SetSurfaceColorMod(cell.picture.get(), INK.r, INK.g, INK.b);
        DrawPicture(sheet, cell.picture.get(), {origin.x + half + PADDING, origin.y, half, cell.picture->h}, false);
    } else {
        DrawPicture(sheet, cell.picture.get(), {origin.x, origin.y, CellWidth(cell), cell.picture->h}, false);
    }
    if (cell.label) {
        SDL_Rect labelAt{origin.x, origin.y + cell.picture->h + LABEL_GAP, cell.label->w, cell.label->h};
        SDL_BlitSurface(cell.label.get(), nullptr, sheet, &labelAt);
    }
}

constexpr int REFERENCE_WIDTH = 1080;
constexpr int REFERENCE_HEIGHT = 1920;

int Scaled(float value, float scale)
{
    return static_cast<int>(value * scale + 0.5f);
}

// One layout line drawn onto the screen; false when the line or its sprite is bad.
bool PlaceSprite(SDL_Surface* screen, const std::string& line, const Options& options)
{
    std::istringstream fields(line);
    std::string name;
    float x = 0;
    float y = 0;
    // Name, x and y are required; what follows is optional.
    if (!(fields >> name >> x >> y)) return false;
    float width = 0;
    float height = 0;
    std::string tint;
    // A field starting with '#' is the tint wherever it stands. Of the others, the first positive
    // number fills width and the next fills height, so "UI/panel 90 400 900 700 #243A57" gives
    // 900, 700 and the tint.
    for (std::string field; fields >> field;) {
        if (field[0] == '#') {
            tint = field;
        } else if (width <= 0) {
            width = std::strtof(field.c_str(), nullptr);
        } else {
            height = std::strtof(field.c_str(), nullptr);
        }
    }
    const std::string text = ReadText(options.folder / (name + ".svg"));
    Surface natural = Decode(text, 0, 0);
    if (!natural) return false;
    // A size counts only when both numbers are positive. With a width alone, both are replaced by
    // the natural size.
    if (width <= 0 || height <= 0) {
        width = static_cast<float>(natural->w);
        height = static_cast<float>(natural->h);
    }
    Surface picture = Decode(text, Scaled(width, options.scale), Scaled(height, options.scale));
    if (!picture) return false;
    SDL_Rect source{0, 0, picture->w, picture->h};
    SDL_Rect target{Scaled(x, options.scale), Scaled(y, options.scale), Scaled(width, options.scale),
                    Scaled(height, options.scale)};
    SDL_SetSurfaceBlendMode(picture.get(), SDL_BLENDMODE_BLEND);
    // A tint is '#' and six hex digits, seven characters in all; at any other length the sprite is
    // drawn untinted. The casts keep the low byte after each shift, so 243A57 splits into 0x24,
    // 0x3A and 0x57.
    if (tint.size() == 7) {
        const unsigned long rgb = std::strtoul(tint.c_str() + 1, nullptr, 16);
        SDL_SetSurfaceColorMod(picture.get(), static_cast<Uint8>(rgb >> 16), static_cast<Uint8>(rgb >> 8),
                               static_cast<Uint8>(rgb));
    }
    // The scaled blit stretches whatever size the decoder returned to the exact target rectangle.
    return SDL_BlitScaled(picture.get(), &source, screen, &target) == 0;
}

int RenderLayout(const Options& options)
{
    std::ifstream layout(options.layout);
    if (!layout) {
        std::fprintf(stderr, "svgpreview: cannot read %s\n", options.layout.string().c_str());
        return 1;
    }
    Surface screen(SDL_CreateRGBSurfaceWithFormat(0, Scaled(REFERENCE_WIDTH, options.scale),
                                                  Scaled(REFERENCE_HEIGHT, options.scale), 32, SDL_PIXELFORMAT_RGBA32));
    SDL_FillRect(screen.get(), nullptr, SDL_MapRGB(screen->format, 0xFB, 0xF3, 0xE4));
    bool ok = true;
    int number = 0;
    for (std::string line; std::getline(layout, line);) {
        // Counted before blank and comment lines are skipped, so the number in a message matches
        // the line in the file.
        ++number;
        // Including \r makes an empty line from a file with CRLF endings count as blank.
        const std::size_t first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos || line[first] == '#') continue;
        if (!PlaceSprite(screen.get(), line, options)) {
            std::fprintf(stderr, "svgpreview: %s:%d: cannot place \"%s\"\n", options.layout.string().c_str(), number,
                         line.c_str());
            // A bad line does not stop the mock-up: the remaining lines are drawn and the PNG is
            // written, but the exit status becomes 1.
            ok = false;
        }
    }
    if (IMG_SavePNG(screen.get(), options.output.string().c_str()) != 0) {
        std::fprintf(stderr, "svgpreview: cannot write %s: %s\n", options.output.string().c_str(), IMG_GetError());
        return 1;
    }
    return ok ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    Options options;
    if (!ParseOptions(argc, argv, options)) {
        std::fprintf(stderr, "usage: svgpreview [--scale S] [--width W] [--only PREFIX] [--layout FILE] "
                             "<sprites folder> <out.png>\n");
        return 2;
    }
    // A layout draws no labels, so it is handled before SDL_ttf and the font are needed.
    if (!options.layout.empty()) return RenderLayout(options);
    if (TTF_Init() != 0) {
        std::fprintf(stderr, "svgpreview: %s\n", TTF_GetError());
        return 1;
    }
    Font font(TTF_OpenFont(FONT_PATH, 13));
    if (!font) {
        std::fprintf(stderr, "svgpreview: cannot open %s\n", FONT_PATH);
        return 1;
    }
    bool ok = true;
    std::vector<Cell> cells = LoadCells(options, font.get(), ok);
    int sheetHeight = 0;
    const std::vector<SDL_Point> origins = Place(cells, options.sheetWidth, sheetHeight);
    Surface sheet(SDL_CreateRGBSurfaceWithFormat(0, options.sheetWidth, sheetHeight, 32, SDL_PIXELFORMAT_RGBA32));
    SDL_FillRect(sheet.get(), nullptr, SDL_MapRGB(sheet->format, 250, 247, 242));
    for (std::size_t i = 0; i < cells.size(); ++i) DrawCell(sheet.get(), cells[i], origins[i]);
    if (IMG_SavePNG(sheet.get(), options.output.string().c_str()) != 0) {
        std::fprintf(stderr, "svgpreview: cannot write %s: %s\n", options.output.string().c_str(), IMG_GetError());
        return 1;
    }
    std::printf("svgpreview: %zu sprites -> %s\n", cells.size(), options.output.string().c_str());
    // The unique_ptr would otherwise close the font at the end of main, after TTF_Quit has shut
    // the library down. The label surfaces do not depend on the font any more.
    font.reset();
    TTF_Quit();
    // The sheet has been written even if some sprites failed; the status still tells a calling
    // script about them.
    return ok ? 0 : 1;
}
