// The names of the labels of LABELS.TXT, in the file's order: label n is line n + 1 after the count. The numbers are a
// file format, since scenarios bring label files of their own. Numbers without a name are spare.
#pragma once

namespace qor {

inline constexpr int label_table_size = 606;

enum class Label : int {
    // General words.
    BeforeEra = 0, ///< "BC"
    OfEra = 1,     ///< "AD"
    GameTitle = 2,
    ScenarioNationTitle = 3,
    MapTitle = 4,
    StatusTitle = 5,
    OverviewTitle = 6,
    CityTitle = 7,
    ShapingWorld = 8,

    // The status window.
    MovePiecesMode = 9,
    ViewPiecesMode = 10,
    Square = 11,
    Moves = 12,
    Veteran = 13,
    None = 14,
    BarbarianPlural = 15,
    BarbarianAdjective = 16,
    BarbarianLeader = 17,
    River = 18,
    Railroad = 19,
    Road = 20,
    Farmland = 21,
    Mine = 22,
    Irrigation = 23,
    More = 24,
    Units = 25,
    NoOrders = 26,
    EndOfTurn = 27,
    PressEnter = 28,
    Hut = 29,
    People = 30,

    // The city window.
    CityOf = 31,
    VisitCity = 32,
    CarryOn = 33,
    Population = 34,
    BuyButton = 35,
    ChangeButton = 36,
    ExitButton = 37,
    ViewButton = 38,
    UnitsButton = 39,
    HappinessButton = 40,
    MapButton = 41,
    Rename = 42,
    FoodStore = 43,
    Turns = 44,
    Turn = 45,
    Fortress = 46,
    Pollution = 47,
    EarlyScientists = 48, ///< "sages"
    LateScientists = 49,  ///< "scientists"

    // Items of the orders menu.
    OrderBuildCity = 50,
    OrderJoinCity = 51,
    OrderBuildRoad = 52,
    OrderBuildRailroad = 53,
    OrderIrrigate = 54,
    OrderIrrigateInto = 55,
    OrderMine = 56,
    OrderMineInto = 57,
    OrderSetHomeCity = 58,
    OrderGoHome = 59,
    OrderTransformInto = 60,
    OrderBuildFarmland = 61,
    ChooseUnit = 62,

    // A city's yield.
    CityResources = 63,
    Food = 64,
    Surplus = 65,
    LifeSupport = 66,
    Waste = 67,
    Production = 68,
    Trade = 69,
    Corruption = 70,
    TaxShort = 71,
    LuxuryShort = 72,
    ScienceShort = 73,
    Hunger = 74,
    Shortage = 75,

    // Cheats.
    CheatButton = 76,
    PremadeWorlds = 77,
    NormalView = 78,
    WholeMap = 79,
    NoHumanPlayer = 80,

    // A unit in the city window.
    UnitNoChange = 81,
    UnitClearOrders = 82,
    UnitSentry = 83,
    UnitFortify = 84,
    Supplies = 86,
    Demands = 87,
    Wonders = 88,
    Taxes = 89,
    Luxuries = 90,
    Science = 91,
    Auto = 92,
    Offerings = 93,

    // News of an advance.
    Discover = 94, ///< "discover"
    Acquire = 95,  ///< "acquire"
    From = 96,     ///< "from the"
    Airbase = 97,  ///< "Airbase"

    // Who rises in a barbarian uprising, from the earliest to the latest.
    UprisingHorde = 98,       ///< "Wild horsemen"
    UprisingPeasants = 99,    ///< "Angry peasants"
    UprisingBandits = 100,    ///< "Armed bandits"
    UprisingRebels = 101,     ///< "Rebel soldiers"
    UprisingGuerrillas = 102, ///< "Insurgents"
    UprisingZealots = 103,    ///< "Zealots"

    // Diplomacy.
    ConsultIntelligence = 104, ///< "First let us see what our embassy knows."
    He = 105,                  ///< "he"
    She = 106,                 ///< "she"
    OfferOtherAdvance = 107,   ///< "Would you take %STRING4 instead?"
    Demand = 108,              ///< "demand"
    Ask = 109,                 ///< "ask"
    Urge = 110,                ///< "urge"
    AddressFeared = 111,       ///< "mighty"
    AddressRespected = 112,    ///< "honoured"
    AddressScorned = 113,      ///< "little"
    Offer = 114,               ///< "Offer"
    Ally = 115,                ///< "ally"
    Friend = 116,              ///< "friend"
    Him = 117,                 ///< "him"
    Her = 118,                 ///< "her"
    UnitsIn = 119,             ///< "Units in"
    UnderConstruction = 120,   ///< "under construction"

    // The encyclopedia and the reports.
    Prerequisites = 121,
    LeadsTo = 122,
    With = 123,
    Unit = 124,
    Improvement = 125,
    Prerequisite = 126,
    AttackStrength = 127,
    DefenceStrength = 128,
    Movement = 129,
    HitPoints = 130,
    Firepower = 131,
    Cost = 132,
    Disorder = 134,
    TotalCost = 135,
    TotalIncome = 136,
    Discoveries = 137, ///< "Time per advance"
    OfThe = 140,       ///< "of the"
    Allied = 141,
    Peace = 142,
    Ceasefire = 143,
    War = 144,
    NoEmbassy = 145,
    Warlike = 146,
    Peaceable = 147,
    Expanding = 148,
    HomeBuilding = 149,
    Scholarly = 150,
    Martial = 151,
    Government = 152,
    Capital = 153,
    Treasury = 154,
    Military = 155,
    At = 156, ///< "At"
    Contact = 157,
    Upkeep = 158,
    ExpiresWith = 159,
    BuildingRailroad = 160,

    // A caravan arrives.
    CaravanKeepMoving = 161,
    CaravanTradeRoute = 162,
    CaravanHelpWonder = 163,

    // Small words.
    ByRoute = 169, ///< "by route"
    AttackDefenceMoves = 170,
    HitPointsShort = 171,
    Lost = 172,
    Of = 173, ///< "of"
    Capture = 174,
    Liberate = 175,
    Captured = 176,
    Liberated = 177,
    Near = 178,
    UnitMakeHome = 179,
    UnitDisband = 180,
    AndLastStep = 181,
    Trains = 182,
    Perfects = 184,
    Proclaims = 185,
    Sponsors = 186,
    Builds = 187,
    UnitShowHome = 189,
    UnitActivate = 190,
    UnitActivateAndClose = 191,
    FoodSupplies = 192,
    AdvancesButton = 195,
    UnitTypesButton = 196,
    ImprovementsButton = 197,

    // The spaceship. Its six kinds of part are a run.
    FirstShipPart = 198,
    ShipStructure = 198,
    ShipPropulsion = 199,
    ShipFuel = 200,
    ShipHabitation = 201,
    ShipLifeSupport = 202,
    ShipEnergy = 203,
    Support = 204,
    Energy = 205,
    Mass = 206,
    FlightTime = 207,
    ChanceOfSuccess = 208,
    MassUnit = 209,
    FlightYears = 210,
    Launched = 211,
    Arrived = 212,
    Launch = 213,
    PowerGraphTitle = 214,
    TheWonder = 215, ///< "The"
    In = 216,        ///< "in"
    Nation = 217,    ///< "nation"
    ArrivesIn = 218, ///< "Arrival:"
    And = 219,

    // Reputation 0..7, the best first.
    FirstReputation = 220, ///< a run of 8: "spotless" to "infamous"

    // Power rank 1..7, the weakest first.
    FirstPowerRank = 228, ///< a run of 7: "feeble" to "supreme"

    // Files, dialogs and windows.
    ImprovedDrive = 235,
    Researching = 236,
    AtNoCost = 237, ///< "the spy returns"
    SavedGames = 238,
    SaveGameTitle = 239,
    LoadGameTitle = 240,
    ContinueButton = 241,
    AboutGovernments = 242,
    WonderArticle = 243, ///< "the"
    Building = 244,      ///< "building"
    Unexplored = 245,
    FirstCityStyle = 246, ///< a run of 4: "Ancient" to "Medieval"
    Ok = 254,
    Cancel = 255,
    MaximumRate = 256,
    TaxRateTitle = 257,
    Lock = 258,
    LoadMapTitle = 259,
    NoWondersYet = 293,
    PortraitTitle = 298,
    HighCouncil = 299,

    // What a map view follows: nothing, own moves, other nations' moves, all moves.
    FirstFollowMode = 300, ///< a run of 4: "Fixed View" to "All Moves"

    // Odds and ends.
    SupportedUnitDisband = 306,
    HasDemandFor = 307,
    HasNoDemandFor = 308,
    Gold = 323,
    AutomaticButton = 324,
    Close = 327,

    // What a state is called under governments 1, 2, 3, 4, and 5 or 6.
    FirstStateForm = 328, ///< a run of 5: "Chiefdom" to "Republic"

    // Reports.
    NoForcesYet = 333,
    CityReportTitle = 334,
    DefenceReportTitle = 335,
    IntelligenceReportTitle = 336,
    AttitudeReportTitle = 337,
    TradeReportTitle = 338,
    ScienceReportTitle = 339,
    WondersReportTitle = 340,
    TopCitiesTitle = 341,
    DemographicsTitle = 342,
    ScoreTitle = 343,
    ActiveUnits = 344,
    Casualties = 345,
    InService = 346,
    InProduction = 347,

    // Abilities of a unit type.
    Carries = 348,
    AbilityFlies = 349,
    AbilityAttacksAircraft = 350,
    AbilitySeesTwoSquares = 351,
    AbilityIgnoresZonesOfControl = 352,
    AbilityIgnoresWalls = 353,
    AbilityAmphibious = 354,
    AbilityInvisible = 355,
    AbilityCarriesAircraft = 356,
    AbilityParadrop = 357,
    AbilityAllTerrainAsRoad = 358,
    AbilityDefendsAgainstRiders = 359,
    AbilityDefendsAgainstAir = 360,
    AbilityUnsafeAtSea = 361,
    AbilityFreeUnderTheocracy = 362,
    AbilitySeesInvisible = 363,

    // The trade and science reports.
    CityTradeHeading = 364,
    UpkeepHeading = 365,
    TotalScience = 366,
    SupplyAndDemand = 367,
    DiscoveriesEvery = 368,
    DiscoveryTurns = 369,
    ResearchGoalButton = 371,
    TheRanked = 372, ///< "The"

    // The thirteen rows of the demographics report, and their units.
    FirstStatistic = 373,
    StatisticApproval = 373,
    StatisticPopulation = 374,
    StatisticWealth = 375,
    StatisticGoods = 376,
    StatisticArea = 377,
    StatisticLiteracy = 378,
    StatisticDisease = 379,
    StatisticPollution = 380,
    StatisticLifespan = 381,
    StatisticFamilySize = 382,
    StatisticMilitaryService = 383,
    StatisticIncome = 384,
    StatisticProductivity = 385,
    Megatonnes = 386,
    AreaUnit = 387,
    Tonnes = 388,
    Years = 389,
    YearsShort = 390,
    Children = 391,
    Million = 392,
    PerHead = 393,

    // Ranks 1..7.
    FirstRank = 394, ///< a run of 7: "1st" to "7th"

    // The score.
    NoCitiesYet = 401,
    NoLossesYet = 402,
    Citizens = 403,
    Achievements = 404,
    Spaceship = 405,
    WorldPeace = 406,
    TotalScore = 407,
    ConquestBonus = 408,
    UnderWay = 409,
    Cheated = 410,
    NoReignsYet = 411,
    FinalRating = 412,
    RememberedAsFirstLine = 413,
    RememberedAsSecondLine = 414,

    // Scenarios.
    Scenarios = 415,
    SaveScenarioTitle = 416,
    LoadScenarioTitle = 417,
    Scenario = 418,
    NormalGame = 419,
    FirstMonth = 420, ///< a run of 12: "Jan" to "Dec"
    Objective = 432,
    AllObjectives = 433,
    Objectives = 434,
    FirstOutcome = 435,
    DecisiveVictory = 435,
    MarginalVictory = 436,
    Stalemate = 437,
    MarginalDefeat = 438,
    DecisiveDefeat = 439,

    // The council, the hall of fame, the city window's panels and the last screens.
    ForeignAdvisor = 440,
    AttitudeAdvisor = 441,
    HallOfFameTitle = 442,
    ReignedUntil = 443, ///< "until"
    Score = 444,
    Rating = 445,
    ClearButton = 446,
    UnitsSupported = 447,
    CityImprovements = 448,
    ResourceMap = 450,
    UnitsPresent = 451,
    SupportMap = 452,
    HappinessAnalysis = 453,
    ArrivalYear = 454,
    DestroyedIn = 455, ///< "fallen in"
    ClickToContinue = 456,
    ScoringOver = 457,

    // Titles of the editors.
    TerrainEditorTitle = 458,
    UnitEditorTitle = 459,
    ImprovementEditorTitle = 460,
    AdvanceEditorTitle = 461,
    CityPictureEditorTitle = 462,
    EventEditorTitle = 463,

    // Captions of the terrain editor.
    EditMoveCost = 464,
    EditTerrainDefence = 465,
    EditFood = 466,
    EditShields = 467,
    EditTrade = 468,
    EditYield = 469,
    EditIrrigation = 470,
    EditMining = 471,
    EditWorkResult = 472,
    EditWorkBonus = 473,
    EditWorkTurns = 474,
    EditWorkGovernment = 475,
    EditTransformResult = 476,
    EditMiningShields = 477,

    // Captions of the unit, improvement and advance editors.
    EditObsoleteBy = 478,
    EditRole = 479,
    EditDomain = 480,
    EditCost = 481,
    EditCapacity = 482,
    EditMoves = 483,
    EditRange = 484,
    EditAttack = 485,
    RoleAttack = 485,
    EditDefence = 486,
    RoleDefend = 486,
    EditHitPoints = 487,
    EditFirepower = 488,
    EditAdvances = 489,
    EditEffects = 490,
    EditEpoch = 491,
    EditCategory = 492,
    EditAiValue = 493,
    EditModifier = 494,
    Yes = 495,
    Never = 496,
    NoAdvance = 497,
    NoGovernment = 498,
    PictureButton = 499,
    SoundsButton = 500,
    AbilitiesButton = 501,
    SpriteEditorTitle = 502,
    SoundEditorTitle = 503,
    RoleNavalCombat = 504,
    RoleAirSuperiority = 505,
    RoleSeaTransport = 506,
    RoleSettle = 507,
    RoleDiplomacy = 508,
    RoleTrade = 509,
    FirstDomain = 510, ///< a run of 3: "Land" to "Sea"
    AllowsUnits = 514,
    PrerequisiteFor = 515,
    FirstEpoch = 516,    ///< a run of 4: "Ancient" to "Modern"
    FirstCategory = 520, ///< a run of 5: "War" to "Craft"

    // The city pictures editor.
    FirstPictureStyle = 525, ///< a run of 6: "Ancient" to "Modern"
    FirstSizeClass = 531,    ///< a run of 4: "Village" to "Metropolis"
    WithoutWalls = 535,
    WithWalls = 536,
    EditCityStyle = 537,
    EditSizeClass = 538,
    EditWalls = 539,

    // The unit sounds dialog.
    FirstSoundSlot = 540, ///< a run of 6: "Attack" to "Out of Fuel"
    SoundFiles = 546,
    ChooseSoundTitle = 547,

    // The events editor.
    AskKilledUnit = 548,
    AskAttacker = 549,
    AskDefender = 550,
    AskTalker = 551,
    AskListener = 552,
    AskNoSchismNation = 553,
    AskReceiver = 554,
    AskAdvance = 555,
    EventTextTitle = 556,
    AskUnitToMove = 557,
    AskOwner = 558,
    AskUnitToCreate = 559,
    AskAggressor = 560,
    AskVictim = 561,
    AskNationToDestroy = 562,
    EventMemoryTitle = 564,
    EventsHeading = 565,
    ActionsHeading = 566,
    AddButton = 567,
    EditButton = 568,
    DeleteButton = 569,
    EventMemoryFull = 570,
    HelpButton = 571,
    OtherPicturesButton = 572,
    RiverPicturesButton = 573,
    CoastPicturesButton = 574,

    // The tribes editor.
    Male = 575,
    Female = 576,
    TraitPeaceable = 577,
    TraitWatchful = 578,
    TraitWarlike = 579,
    TraitHomeBuilding = 580,
    TraitBalanced = 581,
    TraitExpanding = 582,
    TraitMartial = 583,
    TraitScholarly = 584,
    EditAdjective = 585,
    EditExpansion = 586,
    EditCivility = 587,
    TribeEditorTitle = 588,
    RenameCommodityButton = 592,
    RenameGovernmentButton = 593,
    RenameTitleButton = 594,

    // The remaining editors.
    CosmicEditorTitle = 595,
    SheetCellTitle = 596,
    UseAllButton = 597,
    PictureFiles = 598,
    ImportTitle = 599,
    WrongSheetName = 600,
    SheetUnreadable = 601,
    WrongSheetFormat = 602,
    SoundsHeading = 603,
    AskTerrain = 604,
    RenameHeading = 605,
};

/// The label `offset` places into a run, such as `Label::FirstMonth + month`.
constexpr Label operator+(Label first, int offset)
{
    return static_cast<Label>(static_cast<int>(first) + offset);
}

} // namespace qor
