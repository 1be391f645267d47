#include <ACISGeom_IntCurveDef.hxx>

#include <ACISGeom_IntCur.hxx>

namespace velto {
namespace internal {

// A definition without its int_cur describes no curve: its own range
// stands in for the int_cur's.

double ACISGeom_IntCurveDef::DefUMin() const
{
    if (intCur.IsNull()) {
        return rangeStart;
    }
    return reversed ? -intCur->DefUMax() : intCur->DefUMin();
}

double ACISGeom_IntCurveDef::DefUMax() const
{
    if (intCur.IsNull()) {
        return rangeEnd;
    }
    return reversed ? -intCur->DefUMin() : intCur->DefUMax();
}

double ACISGeom_IntCurveDef::FromReversedParameter (double theU) const
{
    return -theU;
}

double ACISGeom_IntCurveDef::ConvertedParameter (double theU, double) const
{
    return theU;
}

double ACISGeom_IntCurveDef::OriginalParameter (double theT, double) const
{
    return theT;
}

void ACISGeom_IntCurveDef::OriginalRange (double theT0, double theT1, double, double& theU0, double& theU1) const
{
    theU0 = theT0;
    theU1 = theT1;
}

double ACISGeom_IntCurveDef::ParamScale (double) const
{
    return 1.0;
}

} // namespace internal
} // namespace velto
