/*
 * Answers parameter questions for a helix record and turns it into the neutral data a kernel curve
 * is built from. Record and kernel parameters are the same angle, so the mappings return their
 * input and the length factor affects only the data made by ToHelixData.
 */
#include <ACISGeom_HelixDef.hxx>

#include <ACISGeom_HelixData.hxx>

#include <cmath>

namespace velto {
namespace internal {

namespace {

//! The vector divided by its length; not finite for a zero vector, as the
//! record describes no helix then.
gp_XYZ ACISGeom_HelixUnit (const gp_XYZ& theVector)
{
    return theVector / theVector.Modulus();
}

void ACISGeom_HelixStore (const gp_XYZ& theValue, double (&theTarget)[3])
{
    theTarget[0] = theValue.X();
    theTarget[1] = theValue.Y();
    theTarget[2] = theValue.Z();
}

} // namespace

double ACISGeom_HelixDef::DefUMin() const
{
    return helixRangeStart;
}

double ACISGeom_HelixDef::DefUMax() const
{
    return helixRangeEnd;
}

double ACISGeom_HelixDef::FromReversedParameter (double theU) const
{
    // Reversal mirrors the parameter about 0, so a range from 0 to 4 pi turns into -4 pi to 0.
    return -theU;
}

double ACISGeom_HelixDef::ConvertedParameter (double theU, double) const
{
    return theU;
}

double ACISGeom_HelixDef::OriginalParameter (double theT, double) const
{
    return theT;
}

void ACISGeom_HelixDef::OriginalRange (double theT0, double theT1, double, double& theU0, double& theU1) const
{
    theU0 = theT0;
    theU1 = theT1;
}

double ACISGeom_HelixDef::ParamScale (double) const
{
    return 1.0;
}

ACISGeom_HelixData ACISGeom_HelixDef::ToHelixData (double theFactor) const
{
    ACISGeom_HelixData aData;
    const gp_XYZ       anAxis  = ACISGeom_HelixUnit (axisDirection);
    const gp_XYZ       aStartU = ACISGeom_HelixUnit (startDisplacement);
    // The double cross product removes the part of the displacement along the axis. With axis (0,
    // 0, 1) and displacement (3, 0, 4), the unit vector (0.6, 0, 0.8) gives (0.6, 0, 0) and then
    // (1, 0, 0). A displacement parallel to the axis leaves a zero vector and so no finite
    // direction.
    const gp_XYZ       aStart  = ACISGeom_HelixUnit (anAxis.Crossed (aStartU.Crossed (anAxis)));
    gp_XYZ             aSecond = ACISGeom_HelixUnit (anAxis.Crossed (aStart));
    // Axis cross start gives the right-handed turn, (0, 1, 0) in that example; a left-handed helix
    // goes round the other way.
    if (!rightHanded) {
        aSecond.Reverse();
    }
    ACISGeom_HelixStore (axisRoot * theFactor, aData.axisRoot);
    ACISGeom_HelixStore (anAxis, aData.axisDirection);
    ACISGeom_HelixStore (aSecond, aData.secondDirection);
    ACISGeom_HelixStore (aStart, aData.startDirection);
    // Here the displacement keeps its length, so the result is the distance from the axis: 3 times
    // theFactor for (3, 0, 4). Both radii take it, as the section is a circle.
    const double aRadius = anAxis.Crossed (startDisplacement.Crossed (anAxis)).Modulus() * theFactor;
    aData.majorRadius    = aRadius;
    aData.minorRadius    = aRadius;
    aData.pitch          = pitch * theFactor;
    aData.radiusChange   = taper * theFactor;
    aData.parameterScale = parameterScale;
    aData.startParameter = ConvertedParameter (helixRangeStart, theFactor);
    aData.endParameter   = ConvertedParameter (helixRangeEnd, theFactor);
    return aData;
}

} // namespace internal
} // namespace velto
