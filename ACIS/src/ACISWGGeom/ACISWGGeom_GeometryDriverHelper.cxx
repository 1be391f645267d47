#include <ACISWGGeom_GeometryDriverHelper.hxx>

#include <Base_GeneratorV2.hxx>

#include <gp_Ax3.hxx>

namespace velto {
namespace internal {

double ACISWGGeom_GeometryDriverHelper::DefaultPrecision (const Base_GeneratorV2*)
{
    return 1e-7;
}

bool ACISWGGeom_GeometryDriverHelper::IsRightHanded (const gp_Ax3& theFrame)
{
    const gp_XYZ aCross  = theFrame.XDirection().XYZ().Crossed (theFrame.YDirection().XYZ());
    const double aLength = aCross.Modulus();
    if (aLength <= 0.0) {
        return false;
    }
    return (aCross / aLength).Dot (theFrame.Direction().XYZ()) > 0.0;
}

double ACISWGGeom_GeometryDriverHelper::LengthFactor (const Base_GeneratorV2* theGenerator)
{
    const double aCoef = theGenerator ? theGenerator->UnitCoef() : 1.0;
    return aCoef > 0.0 ? 1.0 / aCoef : 1.0;
}

} // namespace internal
} // namespace velto
