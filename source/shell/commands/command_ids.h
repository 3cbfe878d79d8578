// The names of the player's commands. Those in a menu carry the menu's number in their high byte.
#pragma once

namespace qor {

enum class MenuId { None = -1, Game = 1, Kingdom, View, Orders, Advisors, World, Cheat, Editor, Pedia };

enum class Command {
    None = -1,
    Separator = 0,

    GameOptions = 0x101,
    GraphicOptions = 0x102,
    MessageOptions = 0x103,
    PickMusic = 0x106,
    SaveGame = 0x110,
    LoadGame = 0x120,
    Retire = 0x1F0,
    Quit = 0x1F1,

    TaxRates = 0x201,
    ViewPalace = 0x205,
    FindCity = 0x210,
    Revolution = 0x220,

    MovePieces = 0x301,
    ViewPieces = 0x302,
    ZoomIn = 0x310,
    ZoomOut = 0x311,
    ZoomClosest = 0x320,
    ZoomNormal = 0x321,
    ZoomMedium = 0x322,
    ZoomFarthest = 0x324,
    MapGrid = 0x327,
    ArrangeWindows = 0x328,
    HiddenTerrain = 0x330,
    CentreView = 0x340,

    BuildCity = 0x401,
    BuildRoad = 0x410,
    Irrigate = 0x411,
    Mine = 0x412,
    Transform = 0x413,
    BuildAirbase = 0x417,
    BuildFortress = 0x418,
    Automate = 0x41B,
    CleanPollution = 0x420,
    Pillage = 0x421,
    Unload = 0x430,
    GoToCity = 0x440,
    Paradrop = 0x441,
    Airlift = 0x442,
    HomeCity = 0x445,
    Fortify = 0x450,
    Sentry = 0x451,
    Disband = 0x460,
    ActivateUnit = 0x468,
    Wait = 0x470,
    SkipTurn = 0x480,

    Council = 0x500,
    CityStatusReport = 0x501,
    DefenceReport = 0x502,
    ForeignReport = 0x503,
    AttitudeReport = 0x504,
    TradeReport = 0x505,
    ScienceReport = 0x506,

    WondersReport = 0x601,
    TopCities = 0x602,
    ScoreReport = 0x603,
    Demographics = 0x605,
    Spaceships = 0x606,

    ToggleCheatMode = 0x701,
    CheatCreateUnit = 0x711,
    CheatRevealMap = 0x712,
    CheatSetHumanPlayer = 0x713,
    CheatSetGameTurn = 0x721,
    CheatDestroyNation = 0x722,
    CheatCompleteResearch = 0x731,
    CheatEditAdvances = 0x732,
    CheatChangeGovernment = 0x740,
    CheatEditTerrain = 0x748, ///< Forgets the last change and asks afresh.
    CheatDeleteUnits = 0x750,
    CheatSetMoney = 0x752,
    CheatEditUnit = 0x755,
    CheatEditCity = 0x760,
    CheatEditKing = 0x765,
    ScenarioParameters = 0x768,
    SaveScenario = 0x770,

    ToggleScenarioEditing = 0x801,
    AdvanceEditor = 0x802,
    CityPictureEditor = 0x803,
    CosmicEditor = 0x804,
    ImprovementEditor = 0x805,
    TerrainEditor = 0x806,
    TribeEditor = 0x807,
    UnitTypeEditor = 0x808,
    EventsEditor = 0x809,

    // All but the last also name the topics of the encyclopedia.
    PediaAdvances = 0x901,
    PediaImprovements = 0x903,
    PediaWonders = 0x905,
    PediaUnits = 0x907,
    PediaGovernments = 0x909,
    PediaTerrain = 0x90B,
    PediaConcepts = 0x90D,
    PediaControls = 0x90F,
    Credits = 0x9F0,

    // In no menu.
    CheatCouncil = 0xA01,       ///< The council as cheat mode shows it while Shift is held.
    CheatRepeatTerrain = 0xA02, ///< Makes the last change of terrain again, at the cursor.
};

} // namespace qor
