// How the host keeps the objects behind its handles.
#pragma once

#include <bit>
#include <cstdint>
#include <memory>
#include <unordered_map>

namespace qor::host {

/// The one `State`, made on first use and never destroyed: the program's global objects own windows and palettes,
/// and may use them before and after the host's own globals live.
template <typename State>
State& lasting()
{
    static State* const state = new State;
    return *state;
}

/// Numbers are handed out in a cycle that `clear` does not restart, so a dead handle stays dead for as long as can be.
template <typename Id, typename Object>
class HandleTable {
public:
    /// None when every number is in use.
    Id add(Object object)
    {
        if (objects_.size() >= UINT16_MAX)
            return {};
        do
            ++last_;
        while (last_ == 0 || objects_.contains(last_));
        objects_.emplace(last_, std::move(object));
        return Id{last_};
    }

    /// Valid until that object is removed.
    Object* find(Id id)
    {
        const auto found = objects_.find(number_of(id));
        return found == objects_.end() ? nullptr : &found->second;
    }

    void remove(Id id) { objects_.erase(number_of(id)); }

    void clear()
    {
        // An object's destructor may look for others.
        decltype(objects_) doomed;
        doomed.swap(objects_);
    }

private:
    /// An `Id` is a `Handle`, or the bare number.
    static std::uint16_t number_of(Id id) { return std::bit_cast<std::uint16_t>(id); }

    std::unordered_map<std::uint16_t, Object> objects_;
    std::uint16_t last_ = 0;
};

} // namespace qor::host
