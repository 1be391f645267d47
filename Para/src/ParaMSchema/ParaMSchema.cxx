/*
 * Finds the largest type code of a schema version from a table of version ranges.
 */
#include <ParaMSchema.hxx>

namespace velto {
namespace internal {

int ParaMSchema::MaxTypeId (int theVersion)
{
    struct Step
    {
        int UpTo;
        int MaxType;
    };
    static const Step THE_STEPS[] = {
        {3300, 120},  {5015, 140},  {5059, 142},  {7007, 161},  {9001, 173},  {9100, 182},
        {11004, 184}, {16004, 185}, {20000, 186}, {25001, 189}, {26105, 194}, {28002, 200},
        {28101, 203}, {30000, 205}, {30100, 214},
    };
    // The bounds must stay ascending, since the first one not below the version wins: 5016 gives
    // 142, and 30101 is past them all and gives 215.
    for (const Step& aStep : THE_STEPS) {
        if (theVersion <= aStep.UpTo) {
            return aStep.MaxType;
        }
    }
    return 215;
}

} // namespace internal
} // namespace velto
