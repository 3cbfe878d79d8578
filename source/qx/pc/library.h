// Bringing the platform library up and taking it down. The host must be running all the while.
#pragma once

namespace qor {

/// Nothing of the library may be used before this has answered true. After false, do not call `QXCloseLibrary`.
[[nodiscard]] bool QXInitLibrary();
/// Stops sound, music and timers, and destroys the windows that are left (their objects may live on).
void QXCloseLibrary();

/// The system half of the two routines above, which are their only callers.
bool QXStartUp();
void QXShutDown();

} // namespace qor
