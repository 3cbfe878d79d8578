// Resource libraries. A library is a folder holding files named TAG/number; the program's own resources are the folder
// qor2.res in the game folder. A resource is sought there first, then in the open libraries in the order of opening.
#pragma once

#include "qx/pc/pcmem.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace qor {

/// An open library; 0 is none.
using QXModule = std::uint16_t;

/// A loaded resource; 0 is "not found".
using QXResource = QXHandle;

inline constexpr int max_resource_files = 32;

/// A relative name is tried in the current folder, then in the game folder. 0, silently, when there is no such library
/// or `max_resource_files` are open.
QXModule QXOpenResourceFile(std::string_view name);

/// Ignores 0 and handles that are not open.
void QXCloseResourceFile(QXModule library);

/// Loads a resource, to be given back with `QXFreeResource`. The tag has four characters and its case matters.
QXResource QXFindResource(std::string_view tag, int number);

/// Turns the blanks, full stops and apostrophes of `name` into underscores, then searches by that name.
QXResource QXFindNamedResource(std::string_view tag, std::string& name);

/// The resource's bytes, good until it is freed; empty for 0.
std::span<const std::uint8_t> QXLockResource(QXResource resource);

int QXUnlockResource(QXResource resource);
int QXFreeResource(QXResource resource);
std::uint32_t QXResourceSize(QXResource resource);

/// Keeps one library open for as long as it lives.
class ResourceFile {
public:
    ResourceFile() = default;
    explicit ResourceFile(std::string_view name) { Open(name); }
    ResourceFile(const ResourceFile&) = delete;
    ResourceFile& operator=(const ResourceFile&) = delete;
    ~ResourceFile() { Close(); }

    /// Closes the library held before.
    bool Open(std::string_view name);
    void Close();
    bool IsOpen() const { return handle != 0; }
    QXModule Handle() const { return handle; }

private:
    QXModule handle = 0;
};

/// Keeps one resource loaded for as long as it lives.
class LoadedResource {
public:
    LoadedResource(std::string_view tag, int number) : resource(QXFindResource(tag, number)) {}
    LoadedResource(const LoadedResource&) = delete;
    LoadedResource& operator=(const LoadedResource&) = delete;
    ~LoadedResource() { QXFreeResource(resource); }

    bool Found() const { return resource != 0; }
    std::span<const std::uint8_t> Bytes() const { return QXLockResource(resource); }

private:
    QXResource resource;
};

} // namespace qor
