/*
 * Owns the single audio back end, made on the first request while the host runs and dropped when
 * it stops. Each request also catches it up, so callers see the present state.
 */
#include "host/audio/audio_backend.h"

#include "host/host.h"

namespace qor::host {
namespace {

std::unique_ptr<AudioBackend> backend;

} // namespace

AudioBackend* audio_backend()
{
    if (!backend && is_running()) {
        backend = backend_kind() == BackendKind::Sdl ? make_sdl_audio() : make_headless_audio();
        at_stop([] { backend.reset(); });
    }
    if (backend)
        backend->catch_up();
    return backend.get();
}

AudioBackend* sound_device()
{
    AudioBackend* const audio = audio_backend();
    return audio && audio->channels() > 0 ? audio : nullptr;
}

} // namespace qor::host
