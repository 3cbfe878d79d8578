// The fixture for tests of the rules: the shipped data, a small flat country, and a player who answers from a script.
#pragma once

#include "engine/outside/outside.h"
#include "model/records/tables.h"
#include "model/rules/rule_tables.h"
#include "model/text/missing_text.h"
#include "support/files/temp_folder.h"

#include <gtest/gtest.h>

#include <deque>
#include <initializer_list>
#include <map>

namespace qor::test {

/// What the player reads in a popup: its sections' titles, texts and options with the slots filled as they were when
/// each section was added, and the lines and options that the code added; a line each.
std::string text_read(const Question& question);

/// Records every popup. One without a scripted answer gets its first option; a scripted answer that the shipped section
/// does not offer fails the test.
class ScriptedDialogs : public Dialogs {
public:
    /// Each call answers one showing of the section.
    void answer(const std::string& key, int option, int extra_button = 0)
    {
        answers_[key].push_back({option, extra_button});
    }

    int times_shown(std::string_view key) const;
    bool was_shown(std::string_view key) const { return times_shown(key) > 0; }
    /// What the player read in the last showing of the section (`text_read`); empty when it was not shown.
    std::string text_shown(std::string_view key) const;

    Answer show(const Question& question) override;

    std::vector<Question> shown;

private:
    std::map<std::string, std::deque<Answer>, std::less<>> answers_;
};

/// Turn 1 on a round world of unexplored grassland, all of it body 1, without huts or special resources. Nations 1 to 3
/// are in play and have not met; nation 1 is the human, the viewer and the one to move. A missing text fails the test.
class RulesTest : public ::testing::Test {
protected:
    static constexpr int human = 1;
    static constexpr int rival = 2;
    static constexpr int third = 3;
    static constexpr int map_width = 80; ///< in half tiles
    static constexpr int map_height = 40;

    RulesTest();
    ~RulesTest() override;

    /// These three write the records directly: no vision, news, names or other consequences.
    static int place_unit(int type, int owner, int x, int y, int home_city = none);
    static int place_city(int owner, int x, int y, int size = 1);
    static void teach(int nation, std::initializer_list<int> advances);

    /// Fills the rectangle, edges included. Ocean becomes water body 2.
    static void paint_terrain(int terrain, int left, int top, int right, int bottom);

    static void expect_invariants();

    GameFolder folder;
    ScriptedDialogs player;

private:
    MissingTextObserver missing_texts_;
};

} // namespace qor::test
