/*
 * Picks the modern alliance picture once `known_by` for Collectivism is no longer empty.
 */
#include "engine/outside/picture.h"

#include "model/records/tables.h"
#include "model/rules/rule_ids.h"

namespace qor {

Picture Picture::alliance(PictureZoom zoom)
{
    return notice(game.known_by[AdvanceId::Collectivism].empty() ? Notice::Alliance : Notice::ModernAlliance, zoom);
}

} // namespace qor
