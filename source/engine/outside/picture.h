// The pictures that the rules can ask a popup to show, as plain values.
#pragma once

namespace qor {

/// The pictures of general notices, in the order of the art.
enum class Notice { Ceasefire, Peace, War, Alliance, ModernAlliance, General, ZoneOfControl };

/// `ByScreen` is double size on a large screen and normal size otherwise.
enum class PictureZoom { Normal, Double, ByScreen };

struct Picture {
    enum class Kind {
        None,
        Notice,
        Nation, ///< a banner in the nation's colour
        Government,
        Advance,
        Improvement, ///< 1..66: wonders too
        UnitType,    ///< the number after the last type is the barbarian leader
        Unit,        ///< drawn as on the map, at a size that suits the screen
        City,        ///< likewise
    };

    Kind kind = Kind::None;
    int number = 0;
    PictureZoom zoom = PictureZoom::Normal;

    static Picture notice(Notice which = Notice::General, PictureZoom zoom = PictureZoom::Normal)
    {
        return {Kind::Notice, static_cast<int>(which), zoom};
    }
    /// `Notice::Alliance`, or its modern form once the world has reached that age.
    static Picture alliance(PictureZoom zoom = PictureZoom::Normal);
    static Picture nation(int nation, PictureZoom zoom = PictureZoom::Normal) { return {Kind::Nation, nation, zoom}; }
    static Picture government(int government, PictureZoom zoom = PictureZoom::ByScreen)
    {
        return {Kind::Government, government, zoom};
    }
    static Picture advance(int advance, PictureZoom zoom = PictureZoom::ByScreen)
    {
        return {Kind::Advance, advance, zoom};
    }
    static Picture improvement(int improvement, PictureZoom zoom = PictureZoom::ByScreen)
    {
        return {Kind::Improvement, improvement, zoom};
    }
    static Picture unit_type(int type, PictureZoom zoom = PictureZoom::ByScreen)
    {
        return {Kind::UnitType, type, zoom};
    }
    static Picture unit(int unit) { return {Kind::Unit, unit}; }
    static Picture city(int city) { return {Kind::City, city}; }

    friend bool operator==(const Picture&, const Picture&) = default;
};

} // namespace qor
