// A city's citizens as a row of faces.
#pragma once

#include <vector>

namespace qor {

class GRPort;

/// The columns of `ArtSprites::citizen_sprites`. Each mood has two faces, which are drawn in turn.
namespace CitizenFace {
enum : int { Happy = 0, Content = 2, Unhappy = 4, Angry = 6, Entertainer = 8, TaxCollector, Scientist };
} // namespace CitizenFace

/// The face of each of the current city's citizens: the happy, the content, the unhappy (of whom the last `angry` are
/// angry) and the specialists. `faces_before` carries the alternation on from an earlier row.
std::vector<int> citizen_faces(int happy, int unhappy, int angry, int faces_before = 0);

/// Draws those faces at full size, as close together as `width` demands. Answers the step from one to the next.
int draw_citizen_faces(GRPort& port, int x, int y, int width, int happy, int unhappy, int angry);

} // namespace qor
