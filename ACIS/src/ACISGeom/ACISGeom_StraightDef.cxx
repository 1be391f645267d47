#include <ACISGeom_StraightDef.hxx>

namespace velto {
namespace internal {

// The record parameter runs along the direction vector, which need not be
// of unit length: kernel lines run at unit speed.

double ACISGeom_StraightDef::DefUMin() const
{
    return rangeStart;
}

double ACISGeom_StraightDef::DefUMax() const
{
    return rangeEnd;
}

double ACISGeom_StraightDef::FromReversedParameter (double theU) const
{
    return -theU;
}

double ACISGeom_StraightDef::ConvertedParameter (double theU, double theFactor) const
{
    return theU * direction.Modulus() * theFactor;
}

double ACISGeom_StraightDef::OriginalParameter (double theT, double theFactor) const
{
    return theT / direction.Modulus() / theFactor;
}

void ACISGeom_StraightDef::OriginalRange (double theT0, double theT1, double theFactor, double& theU0,
                                          double& theU1) const
{
    theU0 = OriginalParameter (theT0, theFactor);
    theU1 = OriginalParameter (theT1, theFactor);
}

double ACISGeom_StraightDef::ParamScale (double theFactor) const
{
    return direction.Modulus() * theFactor;
}

} // namespace internal
} // namespace velto
