#include <Base_ModelSize.hxx>

#include <cmath>
#include <cstdio>

namespace velto {
namespace internal {

bool Base_ModelSize::IsWithin (double theMetres)
{
    return std::fabs (theMetres) <= MaxSize(); // false for a NaN too
}

bool Base_ModelSize::IsPlacementWithin (double theMillimetres)
{
    return std::fabs (theMillimetres) <= MaxPlacement(); // false for a NaN too
}

bool Base_ModelSize::IsParameterBeyond (double theValue)
{
    return std::isfinite (theValue) && !IsWithin (theValue);
}

std::string Base_ModelSize::Beyond (const std::string& theWho, const std::string& theWhat, double theValue, Fate theFate)
{
    char aValue[32];
    std::snprintf (aValue, sizeof (aValue), "%.3g", theValue);
    const char* aFate = theFate == RecordSkipped ? "; the record is skipped"
                      : theFate == ShapeLeftOut  ? "; the shape is left out"
                      : theFate == FacesLost     ? ": the faces on it are lost"
                                                 : ": the edges and faces on it are lost";
    return theWho + ": its " + theWhat + " " + aValue + " is beyond any model's size" + aFate;
}

} // namespace internal
} // namespace velto
