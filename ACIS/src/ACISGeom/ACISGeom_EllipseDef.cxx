/*
 * Maps ellipse record parameters to kernel angles and back; both are angles, so the length factor
 * is ignored and the speed ratio is 1.
 */
#include <ACISGeom_EllipseDef.hxx>

#include <ElCLib.hxx>

#include <cmath>

namespace velto {
namespace internal {

// The record parameter is the kernel's angle; an unbounded range is one
// period centred on 0.

double ACISGeom_EllipseDef::DefUMin() const
{
    // The limit lies below the 2e100 that marks an unbounded end, so no exact comparison is
    // needed. Each end is judged by itself.
    return std::fabs (rangeStart) < 1e100 ? rangeStart : -M_PI;
}

double ACISGeom_EllipseDef::DefUMax() const
{
    return std::fabs (rangeEnd) < 1e100 ? rangeEnd : M_PI;
}

double ACISGeom_EllipseDef::FromReversedParameter (double theU) const
{
    return 2.0 * M_PI - theU;
}

double ACISGeom_EllipseDef::ConvertedParameter (double theU, double) const
{
    return theU;
}

double ACISGeom_EllipseDef::OriginalParameter (double theT, double) const
{
    double aU0 = theT, aU1 = theT;
    ElCLib::AdjustPeriodic (-M_PI, M_PI, 1e-9, aU0, aU1);
    return aU0;
}

void ACISGeom_EllipseDef::OriginalRange (double theT0, double theT1, double, double& theU0, double& theU1) const
{
    // Both ends move by whole periods: 3 pi/2 to 5 pi/2 becomes -pi/2 to pi/2. Equal ends come out
    // one full period apart.
    theU0 = theT0;
    theU1 = theT1;
    ElCLib::AdjustPeriodic (-M_PI, M_PI, 1e-9, theU0, theU1);
}

double ACISGeom_EllipseDef::ParamScale (double) const
{
    return 1.0;
}

} // namespace internal
} // namespace velto
