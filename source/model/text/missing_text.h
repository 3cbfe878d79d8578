// A missing section or label is silent in the game. Tests and tools watch for them here and count each as a failure.
#pragma once

#include <functional>
#include <string>

namespace qor {

/// Calls a function with a description ("GAME.TXT @SAVEOK", "label 17") of every required text that is found missing
/// while this object lives. Observers nest: only the newest is told.
class MissingTextObserver {
public:
    using Callback = std::function<void(const std::string& what)>;

    explicit MissingTextObserver(Callback callback);
    ~MissingTextObserver();
    MissingTextObserver(const MissingTextObserver&) = delete;
    MissingTextObserver& operator=(const MissingTextObserver&) = delete;

private:
    Callback previous_;
};

void report_missing_text(const std::string& what);

} // namespace qor
