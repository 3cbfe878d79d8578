// What each advisor of the high council thinks of the nation, as an opinion number from 1 to 7.
#pragma once

namespace qor {

int military_advisor_opinion(int nation);
int science_advisor_opinion(int nation, int era);
int trade_advisor_opinion(int nation, int era);
int foreign_advisor_opinion(int nation, int era);
int attitude_advisor_opinion(int nation);

} // namespace qor
