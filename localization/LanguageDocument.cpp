/*
 * Turns the bytes of one table into a Language or into a reason for refusing it. Two scans run
 * over the raw bytes first, for broken UTF-8 and for undefined entities, because pugixml accepts
 * both; only then is the tree built and its root, attributes and entries checked. The first
 * failure ends the work, so a half-filled table is not handed out.
 */
#include "localization/LanguageDocument.h"

#include <charconv>
#include <pugixml.hpp>
#include <string>

#include "platform/Log.h"

namespace zg {
namespace {

// All character data below `top`, in document order. A loop, not recursion: a table nested a
// hundred thousand deep must not run out of stack.
void appendText(const pugi::xml_node& top, std::string& out) {
    pugi::xml_node n = top.first_child();
    while (n) {
        if (n.type() == pugi::node_pcdata || n.type() == pugi::node_cdata) out += n.value();
        if (n.type() == pugi::node_element && n.first_child()) {
            n = n.first_child();
            continue;
        }
        // Climbs until some ancestor has a next sibling. Reaching top means its subtree is
        // finished, so the siblings of top are not visited. For <a>x<b>y</b>z</a> the walk goes x,
        // b, y, back up to b, then z, and yields "xyz".
        while (!n.next_sibling()) {
            n = n.parent();
            if (n == top) return;
        }
        n = n.next_sibling();
    }
}

// The byte offset of the first malformed UTF-8 sequence, or npos.
size_t invalidUtf8(std::string_view s) {
    size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        // The high bits of the lead byte give the length: 110 means two bytes, 1110 three, 11110
        // four. A continuation byte in this place gives 0 and is refused, as is a sequence cut
        // short by the end of the text.
        size_t len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (len == 0 || i + len > s.size()) return i;
        // The mask keeps the lead byte's payload: 0x1f for two bytes, 0x0f for three, 0x07 for
        // four. E4 B8 AD starts as 0x4, becomes 0x138 and ends as 0x4E2D.
        unsigned cp = len == 1 ? c : c & (0x7f >> len);
        for (size_t k = 1; k < len; ++k) {
            const auto d = static_cast<unsigned char>(s[i + k]);
            if ((d >> 6) != 2) return i;
            cp = (cp << 6) | (d & 0x3f);
        }
        // Smallest code point allowed for each length, indexed by len. C0 80 decodes to 0, below
        // 0x80, and is refused as overlong; surrogates and values past 0x10ffff are refused too.
        const unsigned minimum[] = {0, 0, 0x80, 0x800, 0x10000};
        if (cp < minimum[len] || cp > 0x10ffff || (cp >= 0xd800 && cp <= 0xdfff)) return i;
        i += len;
    }
    return std::string_view::npos;
}

// The first reference to an entity XML does not define ("&nbsp;"), outside comments and CDATA;
// empty when there is none. The parser would keep such a reference as plain text.
std::string undefinedEntity(std::string_view s) {
    size_t i = 0;
    while ((i = s.find_first_of("&<", i)) != std::string_view::npos) {
        if (s[i] == '<') {
            const char* close = s.substr(i).starts_with("<!--")        ? "-->"
                                : s.substr(i).starts_with("<![CDATA[") ? "]]>"
                                                                       : nullptr;
            // Any other "<" is only stepped over, so references in the attribute values of a tag
            // are still checked.
            if (!close) {
                ++i;
                continue;
            }
            const size_t end = s.find(close, i);
            if (end == std::string_view::npos) return {};  // the parser reports it
            // Both closing marks are three characters long.
            i = end + 3;
            continue;
        }
        const size_t semi = s.find(';', i);
        const std::string_view name =
            semi == std::string_view::npos ? s.substr(i + 1, 16) : s.substr(i + 1, semi - i - 1);
        bool known =
            name == "amp" || name == "lt" || name == "gt" || name == "quot" || name == "apos";
        // Numeric references are checked by form: "#65" and "#x4E2D" pass, while "#" and "#x" have
        // no digits and do not.
        if (!known && name.size() > 1 && name[0] == '#') {
            const bool hex = name[1] == 'x';
            const std::string_view digits = name.substr(hex ? 2 : 1);
            known = !digits.empty() &&
                    digits.find_first_not_of(hex ? "0123456789abcdefABCDEF" : "0123456789") ==
                        std::string_view::npos;
        }
        // A known name with no semicolon after it is reported as well.
        if (!known || semi == std::string_view::npos) return std::string("&") + std::string(name);
        i = semi + 1;
    }
    return {};
}

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

}  // namespace

std::optional<int> LanguageDocument::parseId(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    // std::from_chars accepts a minus sign but not a plus, so the plus is dropped here.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    int value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // Overflow sets ec. Trailing characters do not: "12a" reads 12 and stops at the "a", which
    // only the pointer comparison catches.
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

LanguageDocument::Result LanguageDocument::parse(std::string_view xml) {
    if (const size_t bad = invalidUtf8(xml); bad != std::string_view::npos)
        return {std::nullopt, cat("not well-formed XML (invalid UTF-8 at byte ", bad, ")")};
    if (const std::string entity = undefinedEntity(xml); !entity.empty())
        return {std::nullopt, cat("not well-formed XML (undefined entity ", entity, ")")};
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed = doc.load_buffer(xml.data(), xml.size());
    if (!parsed)
        return {std::nullopt, cat("not well-formed XML (", parsed.description(), " at byte ",
                                  parsed.offset, ")")};
    // pugixml accepts several top-level elements, so they are counted here. Comments and
    // declarations beside the root do not count.
    int roots = 0;
    for (const pugi::xml_node& top : doc.children())
        if (top.type() == pugi::node_element) ++roots;
    if (roots > 1) return {std::nullopt, "not well-formed XML (more than one root element)"};
    const pugi::xml_node root = doc.document_element();
    if (std::string_view(root.name()) != "Language")
        return {std::nullopt, cat("root element is <", root.name(), ">, not <Language>")};
    const pugi::xml_attribute id = root.attribute("ID");
    const pugi::xml_attribute lang = root.attribute("LANG");
    if (!id) return {std::nullopt, "root has no ID attribute"};
    if (!lang) return {std::nullopt, "root has no LANG attribute"};
    const std::optional<int> idValue = parseId(id.value());
    if (!idValue) return {std::nullopt, cat("ID \"", id.value(), "\" is not an integer")};

    Language language;
    language.languageID = *idValue;
    language.languageString = lang.value();
    // Counts elements only, from 0, so a comment between entries does not shift the number given
    // in the error.
    int index = 0;
    for (const pugi::xml_node& entry : root.children()) {
        if (entry.type() != pugi::node_element) continue;
        const pugi::xml_attribute key = entry.attribute("key");
        if (!key)
            return {std::nullopt,
                    cat("entry ", index, " <", entry.name(), "> has no key attribute")};
        TextKeyValue kv{key.value(), {}};
        appendText(entry, kv.value);
        language.textKeyValueList.push_back(std::move(kv));
        ++index;
    }
    return {std::move(language), {}};
}

}  // namespace zg
