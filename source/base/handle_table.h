// Objects addressed by 16-bit handles. A stale handle finds nothing, and comes round again as late as possible.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <unordered_map>
#include <utility>

namespace qor {

template <typename Object>
class HandleTable {
public:
    /// 0 is never given out.
    using Handle = std::uint16_t;

    /// The one table of this type. It is never destroyed, because global objects give up their handles while the
    /// program exits.
    static HandleTable& shared()
    {
        static auto& table = *new HandleTable;
        return table;
    }

    /// 0 when every handle is in use.
    Handle add(Object object)
    {
        if (objects_.size() == std::numeric_limits<Handle>::max())
            return 0;
        do
            ++last_;
        while (last_ == 0 || objects_.contains(last_));
        objects_.emplace(last_, std::move(object));
        return last_;
    }

    /// The address holds until the object is taken out.
    Object* find(Handle handle)
    {
        const auto found = objects_.find(handle);
        return found == objects_.end() ? nullptr : &found->second;
    }

    std::optional<Object> take(Handle handle)
    {
        auto node = objects_.extract(handle);
        return node ? std::optional<Object>(std::move(node.mapped())) : std::nullopt;
    }

private:
    std::unordered_map<Handle, Object> objects_;
    Handle last_ = 0;
};

} // namespace qor
