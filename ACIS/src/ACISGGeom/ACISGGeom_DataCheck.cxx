/*
 * Tests numbers, vectors and helix records for values that kernel constructors cannot take. The
 * vector and helix tests build on the finite tests, and each one only returns a verdict, leaving
 * the message to the calling driver.
 */
#include <ACISGGeom_DataCheck.hxx>

#include <ACISGeom_HelixData.hxx>

#include <gp.hxx>

#include <algorithm>
#include <cmath>

namespace velto {
namespace internal {

bool ACISGGeom_DataCheck::IsFinite (double theValue)
{
    return std::isfinite (theValue);
}

bool ACISGGeom_DataCheck::IsFinite (const gp_XYZ& theValue)
{
    return std::isfinite (theValue.X()) && std::isfinite (theValue.Y()) && std::isfinite (theValue.Z());
}

bool ACISGGeom_DataCheck::IsDirection (const gp_XYZ& theValue)
{
    // The modulus is tested as well because finite components can overflow when squared: (1e200,
    // 0, 0) has an infinite modulus.
    return IsFinite (theValue) && std::isfinite (theValue.Modulus()) && theValue.Modulus() > gp::Resolution();
}

bool ACISGGeom_DataCheck::IsHelix (const ACISGeom_HelixData& theData)
{
    // Each pointer leads to three consecutive components. The loop checks only that they are
    // finite, so a zero vector passes here.
    const double* aVectors[] = {theData.axisRoot, theData.axisDirection, theData.secondDirection, theData.startDirection};
    for (const double* aVector : aVectors) {
        if (!IsFinite (gp_XYZ (aVector[0], aVector[1], aVector[2]))) {
            return false;
        }
    }
    const double aReals[] = {theData.majorRadius, theData.minorRadius,   theData.pitch,         theData.radiusChange,
                             theData.startParameter, theData.endParameter, theData.parameterScale};
    // Rejecting NaN first keeps the comparisons below meaningful.
    for (const double aReal : aReals) {
        if (!IsFinite (aReal)) {
            return false;
        }
    }
    // An unset range (1e100 and beyond) bounds no curve to approximate.
    return std::max (theData.majorRadius, theData.minorRadius) > gp::Resolution() && theData.startParameter < theData.endParameter
        && std::fabs (theData.startParameter) < 1e100 && std::fabs (theData.endParameter) < 1e100;
}

} // namespace internal
} // namespace velto
