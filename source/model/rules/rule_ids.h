// Names for the rows of the rule tables that have a fixed role, and the sizes of those tables.
//
// RULES.TXT gives each row its title and its numbers, and a scenario may change both; what the row *does* is fixed by
// its position. The names here say that role, so they need not match the titles that a player sees.
#pragma once

namespace qor {

inline constexpr int advance_slots = 100;
inline constexpr int unit_type_slots = 62;
inline constexpr int improvement_slots = 67; ///< Buildings, spaceship parts and wonders share one table.
inline constexpr int wonder_count = 28;
inline constexpr int wonders_per_group = 7; ///< One group for each epoch.
inline constexpr int terrain_count = 11;
inline constexpr int terrain_rule_count = 3 * terrain_count; ///< Each terrain plain, then with either special resource.
inline constexpr int government_count = 7;
inline constexpr int tribe_count = 21;
inline constexpr int commodity_count = 16;
inline constexpr int order_name_count = 13; ///< Indexed by order number; entry 0 is unused.
inline constexpr int difficulty_count = 6;
inline constexpr int attitude_count = 9;
inline constexpr int unit_role_count = 8;
inline constexpr int domain_count = 3;
inline constexpr int epoch_count = 4;
inline constexpr int advance_category_count = 5;
inline constexpr int city_style_count = 4; ///< Those a tribe can have; later styles come with advances.

/// Rows of `advances`. Each comment starts with the code by which RULES.TXT refers to the row.
namespace AdvanceId {
inline constexpr int Aerodynamics = 0;      ///< AFl
inline constexpr int Letters = 1;           ///< Alp
inline constexpr int BeachLandings = 2;     ///< Amp
inline constexpr int StarCharts = 3;        ///< Ast
inline constexpr int TheAtom = 4;           ///< Ato
inline constexpr int MotorCars = 5;         ///< Aut; with Transistors, the modern era
inline constexpr int Credit = 6;            ///< Ban
inline constexpr int Bridges = 7;           ///< Bri; roads on rivers
inline constexpr int Bronze = 8;            ///< Bro
inline constexpr int AncestorRites = 9;     ///< Cer; shrines work
inline constexpr int Elements = 10;         ///< Che
inline constexpr int Knighthood = 11;       ///< Chi
inline constexpr int WrittenLaw = 12;       ///< CoL
inline constexpr int AirborneAssault = 13;  ///< CA; the paradrop order
inline constexpr int PistonEngines = 14;    ///< Cmb
inline constexpr int Collectivism = 15;     ///< Cmn; Government::Collective
inline constexpr int Computing = 16;        ///< Cmp
inline constexpr int NationalService = 17;  ///< Csc
inline constexpr int CivilWorks = 18;       ///< Cst; fortresses
inline constexpr int JointStock = 19;       ///< Cor
inline constexpr int Coinage = 20;          ///< Cur
inline constexpr int Suffrage = 21;         ///< Dem; Government::Democracy
inline constexpr int PoliticalEconomy = 22; ///< Eco
inline constexpr int ElectricCurrent = 23;  ///< E1
inline constexpr int Transistors = 24;      ///< E2; better arenas
inline constexpr int Gears = 25;            ///< Eng
inline constexpr int Ecology = 26;          ///< Env; less pollution
inline constexpr int SecretService = 27;    ///< Esp
inline constexpr int Dynamite = 28;         ///< Exp; huts hold no more nomads
inline constexpr int Vassalage = 29;        ///< Feu
inline constexpr int PoweredFlight = 30;    ///< Fli
inline constexpr int Zealotry = 31;         ///< Fun; Government::Theocracy
inline constexpr int Fusion = 32;           ///< FP; no meltdowns, a faster spaceship
inline constexpr int GeneSplicing = 33;     ///< Gen
inline constexpr int IrregularWarfare = 34; ///< Gue; partisans
inline constexpr int BlackPowder = 35;      ///< Gun; ends early barracks and defenders
inline constexpr int Horsemanship = 36;     ///< Hor
inline constexpr int Industry = 37;         ///< Ind; industrial pictures, pollution
inline constexpr int Clockwork = 38;        ///< Inv; with Reason, the second era
inline constexpr int Iron = 39;             ///< Iro
inline constexpr int OrganisedLabour = 40;  ///< Lab
inline constexpr int CoherentLight = 41;    ///< Las
inline constexpr int OfficerCorps = 42;     ///< Ldr
inline constexpr int Scholarship = 43;      ///< Lit
inline constexpr int PrecisionTools = 44;   ///< Too
inline constexpr int Compass = 45;          ///< Mag
inline constexpr int Cartography = 46;      ///< Map; maps can be exchanged
inline constexpr int Stonecutting = 47;     ///< Mas
inline constexpr int AssemblyLines = 48;    ///< MP
inline constexpr int Geometry = 49;         ///< Mat
inline constexpr int HealingArts = 50;      ///< Med
inline constexpr int GunFounding = 51;      ///< Met
inline constexpr int Microchips = 52;       ///< Min
inline constexpr int ArmouredWarfare = 53;  ///< Mob; ends barracks again
inline constexpr int Kingship = 54;         ///< Mon; Government::Monarchy
inline constexpr int OneFaith = 55;         ///< MT; minsters work
inline constexpr int Divination = 56;       ///< Mys; better shrines
inline constexpr int OceanSailing = 57;     ///< Nav; coastal ships are safer
inline constexpr int ChainReactions = 58;   ///< NF; nuclear weapons
inline constexpr int AtomicReactors = 59;   ///< NP; faster ships
inline constexpr int Reason = 60;           ///< Phi; a free advance for its discoverer
inline constexpr int Mechanics = 61;        ///< Phy
inline constexpr int Polymers = 62;         ///< Pla
inline constexpr int PipedWater = 63;       ///< Plu
inline constexpr int Pantheons = 64;        ///< PT
inline constexpr int Earthenware = 65;      ///< Pot
inline constexpr int Radio = 66;            ///< Rad; airbases and airlifts
inline constexpr int Railways = 67;         ///< RR
inline constexpr int Reclamation = 68;      ///< Rec
inline constexpr int OilCracking = 69;      ///< Ref
inline constexpr int ColdStorage = 70;      ///< Rfg; farmland
inline constexpr int Citizenship = 71;      ///< Rep; Government::Republic
inline constexpr int Automation = 72;       ///< Rob
inline constexpr int Rockets = 73;          ///< Roc
inline constexpr int PublicHealth = 74;     ///< San; less pollution
inline constexpr int Seamanship = 75;       ///< Sea; coastal ships are safer
inline constexpr int OrbitalFlight = 76;    ///< SFl; opens the space race
inline constexpr int RadarEvasion = 77;     ///< Sth
inline constexpr int SteamPower = 78;       ///< SE
inline constexpr int Steel = 79;            ///< Stl
inline constexpr int Cryogenics = 80;       ///< Sup
inline constexpr int FieldManoeuvres = 81;  ///< Tac
inline constexpr int Divinity = 82;         ///< The; better minsters
inline constexpr int Gravitation = 83;      ///< ToG
inline constexpr int Commerce = 84;         ///< Tra; shows supply and demand
inline constexpr int Academies = 85;        ///< Uni
inline constexpr int MartialCustom = 86;    ///< War
inline constexpr int Wheels = 87;           ///< Whe
inline constexpr int RecordKeeping = 88;    ///< Wri; embassies
inline constexpr int Future = 89;           ///< FT; repeatable, never counts as known

inline constexpr int None = -1;  ///< As a prerequisite: always met.
inline constexpr int Never = -2; ///< As a prerequisite: never met.
} // namespace AdvanceId

/// Rows of `unit_types`.
namespace UnitTypeId {
inline constexpr int Settlers = 0;  ///< The unit a nation starts with.
inline constexpr int Engineers = 1; ///< Settlers that work at double speed and transform terrain.
inline constexpr int Militia = 2;   ///< The path-finder's standard land unit.
inline constexpr int Spearmen = 3;
inline constexpr int Bowmen = 4;
inline constexpr int Swordsmen = 5;
inline constexpr int Halberdiers = 6;
inline constexpr int Musketeers = 7; ///< Black powder retires every weaker defender.
inline constexpr int Zealots = 8;    ///< Only a theocracy builds them.
inline constexpr int Partisans = 9;  ///< Rise around a lost city, and outlive their home city.
inline constexpr int Rangers = 10;
inline constexpr int Riflemen = 11;
inline constexpr int Commandos = 12;
inline constexpr int Paratroopers = 13;
inline constexpr int ArmouredInfantry = 14;
inline constexpr int Riders = 15;
inline constexpr int Chariots = 16;
inline constexpr int Elephants = 17;
inline constexpr int Paladins = 18;
inline constexpr int Knights = 19; ///< Their advance retires every weaker two-move attacker.
inline constexpr int Cuirassiers = 20;
inline constexpr int Hussars = 21;
inline constexpr int Tanks = 22; ///< Their advance ends barbarian landings.
inline constexpr int Catapult = 23;
inline constexpr int Cannon = 24;
inline constexpr int FieldGun = 25;
inline constexpr int SiegeGun = 26;
inline constexpr int Fighter = 27;
inline constexpr int Bomber = 28;
inline constexpr int Helicopter = 29;
inline constexpr int JetFighter = 30; ///< This row and the later ones sound like jets.
inline constexpr int JetBomber = 31;
inline constexpr int Galley = 32;
inline constexpr int Carrack = 33; ///< The path-finder's standard ship.
inline constexpr int Corsair = 34;
inline constexpr int Merchantman = 35;
inline constexpr int SteamRam = 36;
inline constexpr int Corvette = 37;
inline constexpr int Cruiser = 38;
inline constexpr int MissileShip = 39;
inline constexpr int Dreadnought = 40;
inline constexpr int Submarine = 41;
inline constexpr int Carrier = 42; ///< Automatic production never chooses it.
inline constexpr int Troopship = 43;
inline constexpr int Missile = 44;
inline constexpr int NuclearMissile = 45;
inline constexpr int Diplomat = 46; ///< Also the leader of a barbarian band.
inline constexpr int Spy = 47;
inline constexpr int Caravan = 48;
inline constexpr int Lorries = 49; ///< A caravan that earns half as much again.
inline constexpr int Scouts = 50;
inline constexpr int FirstCustom = 51; ///< Three rows for scenarios, each with a sound of its own.
inline constexpr int FirstExtra = 54;  ///< Eight more, up to the end of the table.
} // namespace UnitTypeId

/// Rows of `improvements`.
namespace ImprovementId {
inline constexpr int Nothing = 0; ///< Never built.
inline constexpr int Palace = 1;
inline constexpr int Barracks = 2;   ///< Land units start as veterans and heal fast.
inline constexpr int Storehouse = 3; ///< Keeps half the food when the city grows.
inline constexpr int Shrine = 4;     ///< Content citizens.
inline constexpr int Market = 5;     ///< Tax and luxury, first tier.
inline constexpr int Archive = 6;    ///< Science, first tier.
inline constexpr int Court = 7;      ///< Halves corruption.
inline constexpr int Walls = 8;
inline constexpr int Aqueduct = 9;          ///< Lifts the first size limit.
inline constexpr int Bank = 10;             ///< Tax and luxury, second tier.
inline constexpr int Minster = 11;          ///< Content citizens, given AdvanceId::OneFaith.
inline constexpr int College = 12;          ///< Science, second tier.
inline constexpr int Tramway = 13;          ///< No pollution from citizens.
inline constexpr int Arena = 14;            ///< Content citizens.
inline constexpr int Factory = 15;          ///< Shields, first tier.
inline constexpr int RobotWorks = 16;       ///< Shields, second tier.
inline constexpr int MissileShield = 17;    ///< Stops nuclear strikes.
inline constexpr int ReclamationPlant = 18; ///< Less pollution from shields.
inline constexpr int CoalStation = 19;      ///< Powers a factory.
inline constexpr int RiverDam = 20;         ///< Powers a factory cleanly.
inline constexpr int AtomicStation = 21;    ///< Powers a factory cleanly, but can melt down.
inline constexpr int Bourse = 22;           ///< Tax and luxury, third tier.
inline constexpr int Sewers = 23;           ///< Lift the second size limit.
inline constexpr int ColdStore = 24;        ///< More food from farmland.
inline constexpr int RingRoad = 25;         ///< More trade from roads.
inline constexpr int Laboratory = 26;       ///< Science, third tier.
inline constexpr int FlakBattery = 27;      ///< Defence against aircraft.
inline constexpr int SeaFort = 28;          ///< Defence against ships.
inline constexpr int SunFarm = 29;          ///< The cleanest power; slows global warming.
inline constexpr int FishingWharf = 30;     ///< Food from the ocean.
inline constexpr int DrillingRig = 31;      ///< Shields from the ocean.
inline constexpr int Airport = 32;          ///< Airlifts; veteran aircraft that heal fast.
inline constexpr int Police = 33;           ///< Less unrest over units abroad.
inline constexpr int Dockyard = 34;         ///< Veteran ships that heal fast.
inline constexpr int ShipStructure = 35;
inline constexpr int ShipComponent = 36;
inline constexpr int ShipModule = 37;
inline constexpr int ShieldsToGold = 38; ///< Never completed.

inline constexpr int FirstBuilding = Palace; ///< Buildings are the rows that a city can hold.
inline constexpr int LastBuilding = Dockyard;
inline constexpr int FirstWonder = 39;
} // namespace ImprovementId

/// Wonders, named for their effects. `wonder_improvement` gives the row of `improvements`.
namespace WonderId {
inline constexpr int Storehouses = 0;    ///< Counts as a storehouse in every city.
inline constexpr int Delight = 1;        ///< A happy citizen in every city, three in its own.
inline constexpr int CityTrade = 2;      ///< More trade from its city's squares.
inline constexpr int SafeSeas = 3;       ///< Coastal ships never sink; the others move further.
inline constexpr int SharedAdvances = 4; ///< Gives every advance that two other nations know.
inline constexpr int DoubleShrines = 5;
inline constexpr int Walls = 6;             ///< Walls in every city; rivals must offer peace.
inline constexpr int Veterans = 7;          ///< New land units and all victors are veterans.
inline constexpr int CityShields = 8;       ///< A shield more from each of its city's squares.
inline constexpr int Embassies = 9;         ///< Counts as an embassy with every nation.
inline constexpr int Minsters = 10;         ///< Counts as a minster in every city.
inline constexpr int CityScience = 11;      ///< Doubles its city's science.
inline constexpr int FastShips = 12;        ///< Two more moves for every ship.
inline constexpr int CityContent = 13;      ///< Nobody in its city is unhappy.
inline constexpr int UnitUpgrades = 14;     ///< Obsolete units are replaced.
inline constexpr int Contentment = 15;      ///< Two fewer unhappy citizens in every city.
inline constexpr int ScienceBuildings = 16; ///< Its city's science buildings count double.
inline constexpr int FreeUpkeep = 17;       ///< Pays every upkeep of 1 gold.
inline constexpr int TwoAdvances = 18;      ///< Two advances on completion.
inline constexpr int AnyGovernment = 19;    ///< Any government, and short revolutions.
inline constexpr int Reputation = 20;       ///< Mends reputation and attitudes.
inline constexpr int Police = 21;           ///< Counts as police in every city.
inline constexpr int Power = 22;            ///< Clean power in every city.
inline constexpr int NuclearWeapons = 23;   ///< Lets every nation build them.
inline constexpr int Peacekeeping = 24;     ///< Embassies with all; rivals must offer peace.
inline constexpr int SpaceProgramme = 25;   ///< Reveals the world and lets every nation build spaceships.
inline constexpr int Laboratories = 26;     ///< Counts as a laboratory in every city.
inline constexpr int Cure = 27;             ///< A happy citizen in every city.
} // namespace WonderId

constexpr bool is_ship_part(int improvement)
{
    return improvement >= ImprovementId::ShipStructure && improvement <= ImprovementId::ShipModule;
}
constexpr bool is_wonder(int improvement)
{
    return improvement >= ImprovementId::FirstWonder;
}
constexpr int wonder_of(int improvement)
{
    return improvement - ImprovementId::FirstWonder;
}
constexpr int wonder_improvement(int wonder)
{
    return ImprovementId::FirstWonder + wonder;
}

/// The first rows of `terrain_rules`, and the terrain of a map square.
namespace Terrain {
inline constexpr int Desert = 0;
inline constexpr int Plains = 1;
inline constexpr int Grassland = 2;
inline constexpr int Forest = 3;
inline constexpr int Hills = 4;
inline constexpr int Mountains = 5;
inline constexpr int Tundra = 6;
inline constexpr int Arctic = 7;
inline constexpr int Swamp = 8;
inline constexpr int Jungle = 9;
inline constexpr int Ocean = 10;
} // namespace Terrain

/// What irrigating, mining or transforming a terrain gives, when not another terrain.
namespace WorkResult {
inline constexpr int Impossible = -1; ///< "no" in RULES.TXT.
inline constexpr int Improves = -2;   ///< "yes": the terrain stays and gets the bonus.
} // namespace WorkResult

/// Forms of government. The rules compare them by order.
namespace Government {
inline constexpr int Anarchy = 0;  ///< During a revolution.
inline constexpr int Starting = 1; ///< Like anarchy, it loses a point on rich squares.
inline constexpr int Monarchy = 2;
inline constexpr int Collective = 3; ///< The same corruption at any distance.
inline constexpr int Theocracy = 4;  ///< No unhappiness, little science.
inline constexpr int Republic = 5;   ///< A senate, more trade, unrest over units abroad.
inline constexpr int Democracy = 6;  ///< As a republic, without corruption and with more unrest.
} // namespace Government

/// Trade goods, as caravans carry them and cities supply and demand them.
namespace Commodity {
inline constexpr int Furs = 0;
inline constexpr int Fleece = 1;
inline constexpr int Shells = 2;
inline constexpr int Linen = 3;
inline constexpr int Salt = 4;
inline constexpr int Coke = 5;
inline constexpr int Tin = 6;
inline constexpr int Indigo = 7;
inline constexpr int Brandy = 8;
inline constexpr int Brocade = 9;
inline constexpr int Ingots = 10;
inline constexpr int Pepper = 11;
inline constexpr int Opals = 12;
inline constexpr int Bullion = 13;
inline constexpr int Petroleum = 14;
inline constexpr int Isotopes = 15;

inline constexpr int Food = -1;
} // namespace Commodity

/// Rows of `tribes`. Some rows have favourite advances and trade goods.
namespace TribeId {
inline constexpr int Hittites = 0;
inline constexpr int Sumerians = 1;
inline constexpr int Venetians = 2;
inline constexpr int Nubians = 3;
inline constexpr int Dutch = 4;
inline constexpr int Tamils = 5;
inline constexpr int Scythians = 6;
inline constexpr int Incas = 7;
inline constexpr int Magyars = 8;
inline constexpr int Georgians = 9;
inline constexpr int Khmers = 10;
inline constexpr int Koreans = 11;
inline constexpr int Portuguese = 12;
inline constexpr int Maya = 13;
inline constexpr int Ethiopians = 14;
inline constexpr int Swedes = 15;
inline constexpr int Hawaiians = 16;
inline constexpr int Malians = 17;
inline constexpr int Gaels = 18;
inline constexpr int Ottomans = 19;
inline constexpr int Hausa = 20;
} // namespace TribeId

/// Indices of `Tribe::personality`; each trait is -1, 0 or 1.
namespace Trait {
inline constexpr int Aggression = 0; ///< Peaceable (-1) to warlike (1).
inline constexpr int Expansion = 1;  ///< Tends its cities (-1) or founds more (1).
inline constexpr int Civility = 2;   ///< Prefers arms (-1) or learning and building (1).
} // namespace Trait

/// What a unit type is for. The rules compare roles by order: those below Settle are military.
namespace UnitRole {
inline constexpr int Attack = 0;
inline constexpr int Defend = 1;
inline constexpr int NavalCombat = 2;
inline constexpr int AirSuperiority = 3;
inline constexpr int SeaTransport = 4;
inline constexpr int Settle = 5;
inline constexpr int Diplomacy = 6;
inline constexpr int Trade = 7;
} // namespace UnitRole

/// Where a unit type moves.
namespace Domain {
inline constexpr int Land = 0;
inline constexpr int Air = 1;
inline constexpr int Sea = 2;
} // namespace Domain

/// Levels of difficulty. The rules also use the number itself in formulas.
namespace Difficulty {
inline constexpr int Easiest = 0;
inline constexpr int Easy = 1;
inline constexpr int Normal = 2;
inline constexpr int Hard = 3;
inline constexpr int Harder = 4;
inline constexpr int Hardest = 5;
} // namespace Difficulty

} // namespace qor
