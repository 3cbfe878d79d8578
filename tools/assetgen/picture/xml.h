// Just enough XML to take an SVG file apart into its elements; the renderer does the real parsing.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace qor::assetgen {

struct Element {
    std::string name;
    std::map<std::string, std::string, std::less<>> attributes;
    std::string text; ///< The whole element as written, tags included.
    std::vector<Element> children;

    bool has(std::string_view attribute) const { return attributes.contains(attribute); }
    std::string get(std::string_view attribute, std::string_view otherwise = {}) const;
};

/// The root element of a document.
Element parse_xml(std::string_view document);

} // namespace qor::assetgen
