// The shared definitions that a drawing may refer to: its own and those of the files that it includes.
#pragma once

#include "picture/xml.h"
#include "support.h"

#include <set>

namespace qor::assetgen {

class Parts {
public:
    /// Takes the <defs> and <style> elements of a file's root and, through <xi:include>, those of other files.
    Parts(const Element& root, const std::string& path, Sources& sources);

    /// Whether a child of the root is one of those elements, and so draws nothing itself.
    static bool is_definition(const Element& element);

    /// A complete SVG document of the drawing with just the parts that it needs, which keeps big libraries cheap.
    std::string document(const std::string& drawing, int width, int height) const;

private:
    void add_file(const Element& root, const std::string& path, Sources& sources);
    void add_part(const Element& part, const std::string& path);
    void add_ids(const Element& element, const std::string& path);
    void collect(std::string_view text, std::set<std::size_t>& needed) const;

    std::set<std::string> files_;
    std::string styles_;
    std::vector<std::string> parts_;
    std::map<std::string, std::size_t, std::less<>> part_with_id_;
};

} // namespace qor::assetgen
