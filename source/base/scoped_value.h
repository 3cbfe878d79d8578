// A value that holds for the length of a scope.
#pragma once

#include <type_traits>
#include <utility>

namespace qor {

/// Gives a variable a value and puts the old one back on every way out.
template <typename Value>
class ScopedValue {
public:
    ScopedValue(Value& variable, std::type_identity_t<Value> value)
        : variable_(variable), previous_(std::exchange(variable, std::move(value)))
    {
    }
    explicit ScopedValue(Value& variable) : variable_(variable), previous_(variable) {}
    ~ScopedValue() { variable_ = std::move(previous_); }

    ScopedValue(const ScopedValue&) = delete;
    ScopedValue& operator=(const ScopedValue&) = delete;

private:
    Value& variable_;
    Value previous_;
};

} // namespace qor
