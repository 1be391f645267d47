/*
 * Turns a helix given by a root point and three vectors into the data a kernel curve is built
 * from. The vectors carry lengths as well as directions: the axis vector holds the pitch, the
 * start and side vectors the two radii. Only lengths and the root point are scaled.
 */
#include <ACISGeom_HelixIntCur.hxx>

#include <ACISGeom_HelixData.hxx>

namespace velto {
namespace internal {

namespace {

//! The vector divided by its length; not finite for a zero vector, as the
//! record describes no helix then.
gp_XYZ ACISGeom_HelixIntCurUnit (const gp_XYZ& theVector)
{
    return theVector / theVector.Modulus();
}

void ACISGeom_HelixIntCurStore (const gp_XYZ& theValue, double (&theTarget)[3])
{
    theTarget[0] = theValue.X();
    theTarget[1] = theValue.Y();
    theTarget[2] = theValue.Z();
}

} // namespace

ACISGeom_HelixData ACISGeom_HelixIntCur::ToHelixData (double theScale) const
{
    const gp_XYZ anAxis = ACISGeom_HelixIntCurUnit (axisVector);
    const gp_XYZ aCross = ACISGeom_HelixIntCurUnit (startVector).Crossed (anAxis);
    const gp_XYZ aStart = ACISGeom_HelixIntCurUnit (anAxis.Crossed (aCross));
    gp_XYZ       aSecond = ACISGeom_HelixIntCurUnit (anAxis.Crossed (aStart));
    // There is no handedness flag; the side vector decides. If axis cross start gives (0, 1, 0)
    // and the side vector is (0, -2, 0), the dot product is -2 and the direction is reversed.
    if (aSecond.Dot (sideVector) < 0.0) {
        aSecond.Reverse();
    }
    // Only the parts perpendicular to the axis count, and each radius has its own vector, so the
    // section may be an ellipse.
    const double aMajor = anAxis.Crossed (startVector.Crossed (anAxis)).Modulus();
    const double aMinor = anAxis.Crossed (sideVector.Crossed (anAxis)).Modulus();

    ACISGeom_HelixData aData;
    ACISGeom_HelixIntCurStore (rootPoint * theScale, aData.axisRoot);
    ACISGeom_HelixIntCurStore (anAxis, aData.axisDirection);
    ACISGeom_HelixIntCurStore (aSecond, aData.secondDirection);
    ACISGeom_HelixIntCurStore (aStart, aData.startDirection);
    aData.majorRadius    = theScale * aMajor;
    aData.minorRadius    = theScale * aMinor;
    aData.pitch          = theScale * axisVector.Modulus();
    // The factor is relative to the major radius: 0.5 with a scaled radius of 4 gives 2.
    aData.radiusChange   = theScale * aMajor * radiusFactor;
    aData.startParameter = rangeStart;
    aData.endParameter   = rangeEnd;
    aData.parameterScale = 1.0;
    return aData;
}

} // namespace internal
} // namespace velto
