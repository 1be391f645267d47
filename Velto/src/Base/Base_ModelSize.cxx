#include <Base_ModelSize.hxx>

#include <cmath>
#include <cstdio>

namespace velto {
namespace internal {

bool Base_ModelSize::IsWithin (double theMetres)
{
    return std::fabs (theMetres) <= MaxSize(); // false for a NaN too
}

std::string Base_ModelSize::Beyond (const std::string& theWho, const std::string& theWhat, double theValue)
{
    char aValue[32];
    std::snprintf (aValue, sizeof (aValue), "%.3g", theValue);
    return theWho + ": its " + theWhat + " " + aValue + " is beyond any model's size: the edges and faces on it are lost";
}

} // namespace internal
} // namespace velto
