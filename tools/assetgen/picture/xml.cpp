/*
 * Splits a document into a tree of elements in one recursive pass over the text. The parser keeps
 * a single position that moves only forwards, and element() and read_content() call each other for
 * nested tags. Each element copies its name, attributes and source text, so the tree can outlive
 * the document it was read from.
 */
#include "picture/xml.h"

#include "support.h"

#include <algorithm>

namespace qor::assetgen {
namespace {

class Parser {
public:
    explicit Parser(std::string_view document) : document_(document) {}

    Element element()
    {
        skip_to_tag();
        const std::size_t start = at_++;
        Element element;
        element.name = take_until(" \t\r\n/>");
        read_attributes(element);
        // After the attributes stands either the end of the tag or the slash of an empty element,
        // which has no content to read.
        const bool has_content = rest().starts_with('>');
        skip_past(">");
        if (has_content)
            read_content(element);
        element.text = document_.substr(start, at_ - start);
        return element;
    }

private:
    void read_attributes(Element& element)
    {
        for (skip_blanks(); !rest().starts_with('/') && !rest().starts_with('>'); skip_blanks()) {
            const std::string name(take_until(" ="));
            take_until("\"'");
            const std::string_view quote = document_.substr(at_++, 1);
            // The value ends at the same kind of quote that opened it, so the other kind may occur
            // inside. Entities stay as written.
            if (!element.attributes.emplace(name, take_until(quote)).second)
                complain("an attribute is given twice");
            ++at_;
        }
    }

    void read_content(Element& parent)
    {
        for (skip_to_tag(); !rest().starts_with("</"); skip_to_tag())
            parent.children.push_back(element());
        skip_past("</");
        if (take_until(" >") != parent.name)
            complain("<" + parent.name + "> is not closed");
        skip_past(">");
    }

    /// Passes over text, comments and declarations.
    void skip_to_tag()
    {
        // Each kind ends at its own mark, so a tag inside a comment or CDATA section is not taken
        // for an element.
        for (take_until("<"); rest().starts_with("<!") || rest().starts_with("<?"); take_until("<"))
            skip_past(rest().starts_with("<!--") ? "-->" : rest().starts_with("<![") ? "]]>" : ">");
    }

    std::string_view take_until(std::string_view stops)
    {
        const std::size_t start = at_;
        move_to(document_.find_first_of(stops, at_));
        return document_.substr(start, at_ - start);
    }

    void skip_blanks() { move_to(document_.find_first_not_of(" \t\r\n", at_)); }

    void skip_past(std::string_view end)
    {
        move_to(document_.find(end, at_));
        at_ += end.size();
    }

    void move_to(std::size_t position)
    {
        // Stopping here keeps the position within the document, which rest() relies on.
        if (position == std::string_view::npos)
            complain("the file ends too soon");
        at_ = position;
    }

    std::string_view rest() const { return document_.substr(at_); }

    [[noreturn]] void complain(const std::string& what) const
    {
        fail("line {}: {}", 1 + std::ranges::count(document_.substr(0, at_), '\n'), what);
    }

    std::string_view document_;
    std::size_t at_ = 0;
};

} // namespace

std::string Element::get(std::string_view attribute, std::string_view otherwise) const
{
    const auto found = attributes.find(attribute);
    // An attribute that is present but empty gives the empty string, not the fallback.
    return found != attributes.end() ? found->second : std::string(otherwise);
}

Element parse_xml(std::string_view document)
{
    return Parser(document).element();
}

} // namespace qor::assetgen
