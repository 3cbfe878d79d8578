/*
 * Gathers the reusable definitions of a drawing and of the files it includes, then builds SVG
 * documents that hold all the styles but just the definitions referred to. Construction walks the
 * root once and fills the styles, the parts and the index from id to part. After that document()
 * only reads them, following references from part to part.
 */
#include "picture/parts.h"

namespace qor::assetgen {

Parts::Parts(const Element& root, const std::string& path, Sources& sources)
{
    files_.insert(path);
    add_file(root, path, sources);
}

bool Parts::is_definition(const Element& element)
{
    return element.name == "defs" || element.name == "style" || element.name == "xi:include";
}

std::string Parts::document(const std::string& drawing, int width, int height) const
{
    std::set<std::size_t> needed;
    collect(styles_, needed);
    collect(drawing, needed);
    std::string definitions;
    // The set is ordered by index, so definitions keep the order in which they were read.
    for (const std::size_t part : needed)
        definitions += parts_[part];
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )"
                       R"(width="{}" height="{}">{}<defs>{}</defs>{}</svg>)",
                       width, height, styles_, definitions, drawing);
}

void Parts::add_file(const Element& root, const std::string& path, Sources& sources)
{
    for (const Element& child : root.children) {
        if (child.name == "style") {
            styles_ += child.text;
        } else if (child.name == "defs") {
            for (const Element& part : child.children)
                add_part(part, path);
        } else if (child.name == "xi:include") {
            const std::string included = path_beside(path, child.get("href"));
            // The path is recorded before the file is read, so files that include each other end
            // the recursion, and one included twice adds its ids just once.
            if (files_.insert(included).second)
                add_file(parse_xml(sources.read(included)), included, sources);
        }
    }
}

void Parts::add_part(const Element& part, const std::string& path)
{
    if (part.name == "style") {
        styles_ += part.text;
        return;
    }
    parts_.push_back(part.text);
    // Ids point at the last part pushed, so this must follow push_back. A nested id maps to the
    // whole outermost part.
    add_ids(part, path);
}

void Parts::add_ids(const Element& element, const std::string& path)
{
    if (element.has("id") && !part_with_id_.emplace(element.get("id"), parts_.size() - 1).second)
        fail("{} defines \"{}\" a second time", path, element.get("id"));
    for (const Element& child : element.children)
        add_ids(child, path);
}

void Parts::collect(std::string_view text, std::set<std::size_t>& needed) const
{
    for (const std::string_view reference : {"href=\"#", "href='#", "url(#"}) {
        for (auto at = text.find(reference); at != std::string_view::npos; at = text.find(reference, at)) {
            at += reference.size();
            const std::string_view id = text.substr(at, text.find_first_of("\"')", at) - at);
            if (const auto part = part_with_id_.find(id); part != part_with_id_.end()) {
                // A part is followed only on its first insertion, so parts that refer to each
                // other in a circle still come to an end.
                if (needed.insert(part->second).second)
                    collect(parts_[part->second], needed);
            } else if (text.find(fmt::format("id=\"{}\"", id)) == std::string_view::npos) {
                // The renderer would silently draw nothing.
                fail("no <defs> holds a part called \"{}\"", id);
            }
        }
    }
}

} // namespace qor::assetgen
