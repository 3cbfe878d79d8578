// The numbered sound effects. Several numbers share one file; the first of them has the name here.
#pragma once

#include <string_view>

namespace qor {

enum class Sound {
    AirCombat = 0,
    Aeroplane = 1,
    Cheers = 2,
    CrowdBugle = 3,
    Aqueduct = 4,
    Barracks = 5,
    BigGun = 6,
    BuildCity = 7,
    BuildSpaceship = 8,
    BoatSinks = 9,
    Catapult = 10,
    Cathedral = 11,
    Cavalry = 12,
    Disorder = 14,
    NewGovernment = 17,
    Diesel = 22,
    DiveCrash = 23,
    DiveBomb = 24,
    Elephant = 25,
    EngineSputter = 26,
    Fire = 28,
    Helicopter = 32,
    HelicopterShot = 33,
    Infantry = 34,
    LargeExplosion = 35,
    MachineGuns = 38,
    MediumExplosion = 39,
    MediumGun = 40,
    Missile = 41,
    Marketplace = 42,
    NavalBattle = 46,
    NewBank = 47,
    NewWonder = 48,
    NuclearExplosion = 50,
    Revolt = 62,
    Rifle = 63,
    SmallExplosion = 67,
    Spy = 68,
    StockMarket = 69,
    Submarine = 70,
    SwordFight = 73,
    SwordsAndHorses = 74,
    TankMotor = 75,
    Torpedoes = 77,
    JetSputter = 78,
    JetCrash = 79,
    JetBomb = 80,
    JetPlane = 81,
    JetCombat = 82,
    Fanfare1 = 83,
    Fanfare2 = 84,
    Fanfare3 = 85,
    Fanfare4 = 86,
    Fanfare5 = 87,
    Fanfare6 = 88,
    Fanfare7 = 89,
    Fanfare8 = 90,
    Feedback1 = 91,
    Feedback2 = 92,
    Feedback3 = 93,
    Feedback4 = 94,
    Feedback5 = 95,
    Feedback6 = 96,
    Feedback7 = 97,
    Feedback8 = 98,
    MovePiece = 99,
    EndOfTurn = 100,
    Custom1 = 101,
    Custom2 = 102,
    Custom3 = 103,
    Positive = 104,
    Negative = 105,
    MenuOk = 106,
    MenuLoop = 107,
    MenuEnd = 108,
    Buy = 109,
    Sell = 110,
    Guillotine = 111,
    DrumAL = 112,
    DrumAY = 113,
    DrumA0 = 114,
    DrumAN = 115,
    DrumBL = 116,
    DrumBY = 117,
    DrumB0 = 118,
    DrumBN = 119,
    DrumCL = 120,
    DrumCY = 121,
    DrumC0 = 122,
    DrumCN = 123,
    Letter = 124,
    Extra1 = 125,
    Extra2 = 126,
    Extra3 = 127,
    Extra4 = 128,
    Extra5 = 129,
    Extra6 = 130,
    Extra7 = 131,
    Extra8 = 132,
};

inline constexpr int sound_count = 133;

/// For runs such as the fanfares.
constexpr Sound operator+(Sound first, int offset)
{
    return static_cast<Sound>(static_cast<int>(first) + offset);
}

/// The file's name without its extension; empty for a number outside the table.
std::string_view sound_name(Sound sound);

/// The two tracks of the music disc that play only on request.
namespace MusicTrack {
inline constexpr int Funeral = 2;
inline constexpr int Celebration = 3;
} // namespace MusicTrack

/// They follow one another from `Sound::Fanfare1`.
inline constexpr int fanfare_count = 8;

} // namespace qor
