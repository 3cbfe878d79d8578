/*
 * Checks how a conversation script is turned into a list of speeches. The first test writes small
 * scripts into the test folder and compares the speeches that come back, one rule to a script; the
 * second reads the shipped scripts and checks which frames each speech uses.
 */
#include "base/files.h"
#include "screens/council/conversation.h"
#include "support/rules/rules_test.h"

#include <gmock/gmock.h>

namespace qor {
namespace {

class ConversationTest : public test::RulesTest {
protected:
    /// The military advisor's conversation, as "advisor:text" for each speech.
    std::vector<std::string> hear(const std::string& answers)
    {
        const std::string text = "@M1\n3, 9, Arms, and soon\n" + answers;
        EXPECT_TRUE(replace_file(folder.path("TALK.TXT"), Bytes(text.begin(), text.end())));
        std::vector<std::string> heard;
        // The five numbers are moods, one for each advisor in order. The military advisor's is 1,
        // which selects the @M1 section.
        for (const Speech& speech : read_conversation("TALK", Advisor::Military, {1, 2, 4, 1, 1}))
            heard.push_back(std::to_string(speech.advisor) + ":" + speech.text);
        return heard;
    }
};

TEST_F(ConversationTest, AnswersFollowTheirConditions)
{
    using Heard = std::vector<std::string>;
    const std::string own = "0:Arms, and soon";
    // A number after the letter must equal that advisor's mood: T has mood 4, so T3 is passed over
    // and t4 is heard, in either case of letter. An advisor answers once. A line starting with #
    // is heard only if the answer before it was.
    const std::pair<std::string, Heard> cases[] = {
        {"T3, 0, 1, no\nt4, 0, 1, yes\nT, 0, 1, twice\nE\n", {own, "2:yes"}},
        {"; S, 0, 1, no\nF2, 0, 1, no\n#, S, 0, 1, no\nA, 0, 1, *\n#, S, 0, 1, yes\n", {own, "4:", "1:yes"}},
        {"R10, S, 0, 1, never\nR0, F, 0, 1, always\nE\n", {own, "3:always"}},
        {"\n@M2\nS, 0, 1, reads on\nE\n", {own, "1:reads on"}},
        {"S, 0, 1, no end\n", {}},
    };
    for (const auto& [answers, expected] : cases)
        EXPECT_EQ(hear(answers), expected) << answers;
}

TEST_F(ConversationTest, EveryShippedSpeechUsesItsOwnAdvisorsFrames)
{
    constexpr int frames_each = 72;
    for (const std::string_view base : {"council0", "council1", "council2"}) {
        for (int advisor = 0; advisor < Advisor::Count; ++advisor) {
            for (int mood = 1; mood <= (advisor == Advisor::Attitude ? 6 : 7); ++mood) {
                const auto speeches = read_conversation(base, advisor, {mood, mood, mood, mood, mood});
                EXPECT_FALSE(speeches.empty()) << base << advisor << mood;
                for (const Speech& speech : speeches) {
                    // Advisor 2, for instance, owns frames 144 to 215.
                    EXPECT_EQ(speech.first_frame / frames_each, speech.advisor) << speech.text;
                    EXPECT_EQ(speech.last_frame / frames_each, speech.advisor) << speech.text;
                }
            }
        }
    }
}

} // namespace
} // namespace qor
