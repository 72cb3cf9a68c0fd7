#include "tags/named_character_references.h"

#include <QHash>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <vector>

namespace {

// HTML 4's names first, in its own order (Latin-1, then the special characters, then the
// symbols), then what HTML5 added; other names of a character come after the one written for it.
constexpr NamedCharacterReference kReferences[] = {
    // HTML 4: Latin-1
    {"nbsp", 0xA0}, {"iexcl", 0xA1}, {"cent", 0xA2}, {"pound", 0xA3}, {"curren", 0xA4},
    {"yen", 0xA5}, {"brvbar", 0xA6}, {"sect", 0xA7}, {"uml", 0xA8}, {"copy", 0xA9},
    {"ordf", 0xAA}, {"laquo", 0xAB}, {"not", 0xAC}, {"shy", 0xAD}, {"reg", 0xAE},
    {"macr", 0xAF}, {"deg", 0xB0}, {"plusmn", 0xB1}, {"sup2", 0xB2}, {"sup3", 0xB3},
    {"acute", 0xB4}, {"micro", 0xB5}, {"para", 0xB6}, {"middot", 0xB7}, {"cedil", 0xB8},
    {"sup1", 0xB9}, {"ordm", 0xBA}, {"raquo", 0xBB}, {"frac14", 0xBC}, {"frac12", 0xBD},
    {"frac34", 0xBE}, {"iquest", 0xBF}, {"Agrave", 0xC0}, {"Aacute", 0xC1}, {"Acirc", 0xC2},
    {"Atilde", 0xC3}, {"Auml", 0xC4}, {"Aring", 0xC5}, {"AElig", 0xC6}, {"Ccedil", 0xC7},
    {"Egrave", 0xC8}, {"Eacute", 0xC9}, {"Ecirc", 0xCA}, {"Euml", 0xCB}, {"Igrave", 0xCC},
    {"Iacute", 0xCD}, {"Icirc", 0xCE}, {"Iuml", 0xCF}, {"ETH", 0xD0}, {"Ntilde", 0xD1},
    {"Ograve", 0xD2}, {"Oacute", 0xD3}, {"Ocirc", 0xD4}, {"Otilde", 0xD5}, {"Ouml", 0xD6},
    {"times", 0xD7}, {"Oslash", 0xD8}, {"Ugrave", 0xD9}, {"Uacute", 0xDA}, {"Ucirc", 0xDB},
    {"Uuml", 0xDC}, {"Yacute", 0xDD}, {"THORN", 0xDE}, {"szlig", 0xDF}, {"agrave", 0xE0},
    {"aacute", 0xE1}, {"acirc", 0xE2}, {"atilde", 0xE3}, {"auml", 0xE4}, {"aring", 0xE5},
    {"aelig", 0xE6}, {"ccedil", 0xE7}, {"egrave", 0xE8}, {"eacute", 0xE9}, {"ecirc", 0xEA},
    {"euml", 0xEB}, {"igrave", 0xEC}, {"iacute", 0xED}, {"icirc", 0xEE}, {"iuml", 0xEF},
    {"eth", 0xF0}, {"ntilde", 0xF1}, {"ograve", 0xF2}, {"oacute", 0xF3}, {"ocirc", 0xF4},
    {"otilde", 0xF5}, {"ouml", 0xF6}, {"divide", 0xF7}, {"oslash", 0xF8}, {"ugrave", 0xF9},
    {"uacute", 0xFA}, {"ucirc", 0xFB}, {"uuml", 0xFC}, {"yacute", 0xFD}, {"thorn", 0xFE},
    {"yuml", 0xFF},
    // HTML 4: special characters
    {"quot", 0x22}, {"amp", 0x26}, {"lt", 0x3C}, {"gt", 0x3E}, {"OElig", 0x152},
    {"oelig", 0x153}, {"Scaron", 0x160}, {"scaron", 0x161}, {"Yuml", 0x178}, {"circ", 0x2C6},
    {"tilde", 0x2DC}, {"ensp", 0x2002}, {"emsp", 0x2003}, {"thinsp", 0x2009}, {"zwnj", 0x200C},
    {"zwj", 0x200D}, {"lrm", 0x200E}, {"rlm", 0x200F}, {"ndash", 0x2013}, {"mdash", 0x2014},
    {"lsquo", 0x2018}, {"rsquo", 0x2019}, {"sbquo", 0x201A}, {"ldquo", 0x201C}, {"rdquo", 0x201D},
    {"bdquo", 0x201E}, {"dagger", 0x2020}, {"Dagger", 0x2021}, {"permil", 0x2030},
    {"lsaquo", 0x2039}, {"rsaquo", 0x203A}, {"euro", 0x20AC},
    // HTML 4: symbols and Greek letters
    {"fnof", 0x192}, {"Alpha", 0x391}, {"Beta", 0x392}, {"Gamma", 0x393}, {"Delta", 0x394},
    {"Epsilon", 0x395}, {"Zeta", 0x396}, {"Eta", 0x397}, {"Theta", 0x398}, {"Iota", 0x399},
    {"Kappa", 0x39A}, {"Lambda", 0x39B}, {"Mu", 0x39C}, {"Nu", 0x39D}, {"Xi", 0x39E},
    {"Omicron", 0x39F}, {"Pi", 0x3A0}, {"Rho", 0x3A1}, {"Sigma", 0x3A3}, {"Tau", 0x3A4},
    {"Upsilon", 0x3A5}, {"Phi", 0x3A6}, {"Chi", 0x3A7}, {"Psi", 0x3A8}, {"Omega", 0x3A9},
    {"alpha", 0x3B1}, {"beta", 0x3B2}, {"gamma", 0x3B3}, {"delta", 0x3B4}, {"epsilon", 0x3B5},
    {"zeta", 0x3B6}, {"eta", 0x3B7}, {"theta", 0x3B8}, {"iota", 0x3B9}, {"kappa", 0x3BA},
    {"lambda", 0x3BB}, {"mu", 0x3BC}, {"nu", 0x3BD}, {"xi", 0x3BE}, {"omicron", 0x3BF},
    {"pi", 0x3C0}, {"rho", 0x3C1}, {"sigmaf", 0x3C2}, {"sigma", 0x3C3}, {"tau", 0x3C4},
    {"upsilon", 0x3C5}, {"phi", 0x3C6}, {"chi", 0x3C7}, {"psi", 0x3C8}, {"omega", 0x3C9},
    {"thetasym", 0x3D1}, {"upsih", 0x3D2}, {"piv", 0x3D6}, {"bull", 0x2022}, {"hellip", 0x2026},
    {"prime", 0x2032}, {"Prime", 0x2033}, {"oline", 0x203E}, {"frasl", 0x2044},
    {"weierp", 0x2118}, {"image", 0x2111}, {"real", 0x211C}, {"trade", 0x2122},
    {"alefsym", 0x2135}, {"larr", 0x2190}, {"uarr", 0x2191}, {"rarr", 0x2192}, {"darr", 0x2193},
    {"harr", 0x2194}, {"crarr", 0x21B5}, {"lArr", 0x21D0}, {"uArr", 0x21D1}, {"rArr", 0x21D2},
    {"dArr", 0x21D3}, {"hArr", 0x21D4}, {"forall", 0x2200}, {"part", 0x2202}, {"exist", 0x2203},
    {"empty", 0x2205}, {"nabla", 0x2207}, {"isin", 0x2208}, {"notin", 0x2209}, {"ni", 0x220B},
    {"prod", 0x220F}, {"sum", 0x2211}, {"minus", 0x2212}, {"lowast", 0x2217}, {"radic", 0x221A},
    {"prop", 0x221D}, {"infin", 0x221E}, {"ang", 0x2220}, {"and", 0x2227}, {"or", 0x2228},
    {"cap", 0x2229}, {"cup", 0x222A}, {"int", 0x222B}, {"there4", 0x2234}, {"sim", 0x223C},
    {"cong", 0x2245}, {"asymp", 0x2248}, {"ne", 0x2260}, {"equiv", 0x2261}, {"le", 0x2264},
    {"ge", 0x2265}, {"sub", 0x2282}, {"sup", 0x2283}, {"nsub", 0x2284}, {"sube", 0x2286},
    {"supe", 0x2287}, {"oplus", 0x2295}, {"otimes", 0x2297}, {"perp", 0x22A5}, {"sdot", 0x22C5},
    {"lceil", 0x2308}, {"rceil", 0x2309}, {"lfloor", 0x230A}, {"rfloor", 0x230B},
    {"lang", 0x27E8}, {"rang", 0x27E9}, {"loz", 0x25CA}, {"spades", 0x2660}, {"clubs", 0x2663},
    {"hearts", 0x2665}, {"diams", 0x2666},
    // HTML5: Latin Extended-A
    {"Amacr", 0x100}, {"amacr", 0x101}, {"Abreve", 0x102}, {"abreve", 0x103}, {"Aogon", 0x104},
    {"aogon", 0x105}, {"Cacute", 0x106}, {"cacute", 0x107}, {"Ccirc", 0x108}, {"ccirc", 0x109},
    {"Cdot", 0x10A}, {"cdot", 0x10B}, {"Ccaron", 0x10C}, {"ccaron", 0x10D}, {"Dcaron", 0x10E},
    {"dcaron", 0x10F}, {"Dstrok", 0x110}, {"dstrok", 0x111}, {"Emacr", 0x112}, {"emacr", 0x113},
    {"Edot", 0x116}, {"edot", 0x117}, {"Eogon", 0x118}, {"eogon", 0x119}, {"Ecaron", 0x11A},
    {"ecaron", 0x11B}, {"Gcirc", 0x11C}, {"gcirc", 0x11D}, {"Gbreve", 0x11E}, {"gbreve", 0x11F},
    {"Gdot", 0x120}, {"gdot", 0x121}, {"Gcedil", 0x122}, {"Hcirc", 0x124}, {"hcirc", 0x125},
    {"Hstrok", 0x126}, {"hstrok", 0x127}, {"Itilde", 0x128}, {"itilde", 0x129}, {"Imacr", 0x12A},
    {"imacr", 0x12B}, {"Iogon", 0x12E}, {"iogon", 0x12F}, {"Idot", 0x130}, {"imath", 0x131},
    {"IJlig", 0x132}, {"ijlig", 0x133}, {"Jcirc", 0x134}, {"jcirc", 0x135}, {"Kcedil", 0x136},
    {"kcedil", 0x137}, {"kgreen", 0x138}, {"Lacute", 0x139}, {"lacute", 0x13A}, {"Lcedil", 0x13B},
    {"lcedil", 0x13C}, {"Lcaron", 0x13D}, {"lcaron", 0x13E}, {"Lmidot", 0x13F}, {"lmidot", 0x140},
    {"Lstrok", 0x141}, {"lstrok", 0x142}, {"Nacute", 0x143}, {"nacute", 0x144}, {"Ncedil", 0x145},
    {"ncedil", 0x146}, {"Ncaron", 0x147}, {"ncaron", 0x148}, {"napos", 0x149}, {"ENG", 0x14A},
    {"eng", 0x14B}, {"Omacr", 0x14C}, {"omacr", 0x14D}, {"Odblac", 0x150}, {"odblac", 0x151},
    {"Racute", 0x154}, {"racute", 0x155}, {"Rcedil", 0x156}, {"rcedil", 0x157}, {"Rcaron", 0x158},
    {"rcaron", 0x159}, {"Sacute", 0x15A}, {"sacute", 0x15B}, {"Scirc", 0x15C}, {"scirc", 0x15D},
    {"Scedil", 0x15E}, {"scedil", 0x15F}, {"Tcedil", 0x162}, {"tcedil", 0x163}, {"Tcaron", 0x164},
    {"tcaron", 0x165}, {"Tstrok", 0x166}, {"tstrok", 0x167}, {"Utilde", 0x168}, {"utilde", 0x169},
    {"Umacr", 0x16A}, {"umacr", 0x16B}, {"Ubreve", 0x16C}, {"ubreve", 0x16D}, {"Uring", 0x16E},
    {"uring", 0x16F}, {"Udblac", 0x170}, {"udblac", 0x171}, {"Uogon", 0x172}, {"uogon", 0x173},
    {"Wcirc", 0x174}, {"wcirc", 0x175}, {"Ycirc", 0x176}, {"ycirc", 0x177}, {"Zacute", 0x179},
    {"zacute", 0x17A}, {"Zdot", 0x17B}, {"zdot", 0x17C}, {"Zcaron", 0x17D}, {"zcaron", 0x17E},
    {"gacute", 0x1F5},
    // HTML5: punctuation, fractions and symbols
    {"apos", 0x27}, {"hyphen", 0x2010}, {"horbar", 0x2015}, {"Vert", 0x2016}, {"nldr", 0x2025},
    {"tprime", 0x2034}, {"bprime", 0x2035}, {"caret", 0x2041}, {"hybull", 0x2043},
    {"incare", 0x2105}, {"ell", 0x2113}, {"numero", 0x2116}, {"copysr", 0x2117},
    {"frac13", 0x2153}, {"frac23", 0x2154}, {"frac15", 0x2155}, {"frac25", 0x2156},
    {"frac35", 0x2157}, {"frac45", 0x2158}, {"frac16", 0x2159}, {"frac56", 0x215A},
    {"frac18", 0x215B}, {"frac38", 0x215C}, {"frac58", 0x215D}, {"frac78", 0x215E},
    {"block", 0x2588}, {"blk14", 0x2591}, {"blk12", 0x2592}, {"blk34", 0x2593}, {"squ", 0x25A1},
    {"squf", 0x25AA}, {"cir", 0x25CB}, {"starf", 0x2605}, {"star", 0x2606}, {"phone", 0x260E},
    {"female", 0x2640}, {"male", 0x2642}, {"sung", 0x266A}, {"flat", 0x266D}, {"natural", 0x266E},
    {"sharp", 0x266F}, {"check", 0x2713}, {"cross", 0x2717}, {"malt", 0x2720}, {"sext", 0x2736},
    // HTML5: other names of characters named above
    {"NonBreakingSpace", 0xA0}, {"COPY", 0xA9}, {"REG", 0xAE}, {"circledR", 0xAE},
    {"die", 0xA8}, {"Dot", 0xA8}, {"pm", 0xB1}, {"PlusMinus", 0xB1}, {"centerdot", 0xB7},
    {"CenterDot", 0xB7}, {"half", 0xBD}, {"angst", 0xC5}, {"div", 0xF7}, {"inodot", 0x131},
    {"dash", 0x2010}, {"Verbar", 0x2016}, {"lsquor", 0x201A}, {"ldquor", 0x201E},
    {"bullet", 0x2022}, {"mldr", 0x2026}, {"TRADE", 0x2122}, {"square", 0x25A1},
    {"bigstar", 0x2605}, {"checkmark", 0x2713}, {"QUOT", 0x22}, {"AMP", 0x26}, {"LT", 0x3C},
    {"GT", 0x3E},
};

struct NameKey {
    bool operator()(const NamedCharacterReference *a, QByteArrayView b) const { return QByteArrayView(a->name) < b; }
    bool operator()(QByteArrayView a, const NamedCharacterReference *b) const { return a < QByteArrayView(b->name); }
};

// The table sorted by name, made once.
const std::vector<const NamedCharacterReference *> &byName()
{
    static const std::vector<const NamedCharacterReference *> sorted = [] {
        std::vector<const NamedCharacterReference *> all;
        for (const NamedCharacterReference &reference : kReferences)
            all.push_back(&reference);
        std::sort(all.begin(), all.end(), [](auto *a, auto *b) { return std::strcmp(a->name, b->name) < 0; });
        return all;
    }();
    return sorted;
}

// The name written for each character, made once.
const QHash<char32_t, const char *> &byCharacter()
{
    static const QHash<char32_t, const char *> names = [] {
        QHash<char32_t, const char *> first;
        for (const NamedCharacterReference &reference : kReferences) {
            if (!first.contains(reference.codePoint))
                first.insert(reference.codePoint, reference.name);
        }
        return first;
    }();
    return names;
}

} // namespace

std::span<const NamedCharacterReference> namedCharacterReferences() { return kReferences; }

char32_t characterOfReference(QByteArrayView name)
{
    const auto &sorted = byName();
    const auto found = std::lower_bound(sorted.begin(), sorted.end(), name, NameKey{});
    return found != sorted.end() && QByteArrayView((*found)->name) == name ? (*found)->codePoint : 0;
}

QByteArrayView referenceNameOf(char32_t codePoint)
{
    const char *name = byCharacter().value(codePoint, nullptr);
    return name ? QByteArrayView(name) : QByteArrayView();
}
