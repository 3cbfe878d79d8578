#include "app/plug_ins.h"

namespace qor {
namespace {

class GameHooks final : public ShellHooks {
public:
    // Opening movie

    // Hall of fame and credits

    // Leader portraits

    // Encyclopedia

    // City window
};

} // namespace

std::unique_ptr<ShellHooks> make_shell_hooks()
{
    return std::make_unique<GameHooks>();
}

} // namespace qor
