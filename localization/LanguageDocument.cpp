#include "localization/LanguageDocument.h"

#include <charconv>
#include <pugixml.hpp>

#include "platform/Log.h"

namespace zg {
namespace {

// All character data below `node`, in document order.
void appendText(const pugi::xml_node& node, std::string& out) {
    for (const pugi::xml_node& child : node.children()) {
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata)
            out += child.value();
        else if (child.type() == pugi::node_element)
            appendText(child, out);
    }
}

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

}  // namespace

std::optional<int> LanguageDocument::parseId(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    int value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

LanguageDocument::Result LanguageDocument::parse(std::string_view xml) {
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed = doc.load_buffer(xml.data(), xml.size());
    if (!parsed)
        return {std::nullopt, cat("not well-formed XML (", parsed.description(), " at byte ",
                                  parsed.offset, ")")};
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
