#include <ACISWGGeom_GeometryDriverHelper.hxx>

#include <ACISGeom_Cone.hxx>
#include <ACISGeom_ConeDef.hxx>
#include <ACISGeom_EllipseDef.hxx>
#include <ACISWGGeom_Surface.hxx>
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

opencascade::handle<Standard_Transient> ACISWGGeom_GeometryDriverHelper::MakeCone (const gp_Ax3&           theFrame,
                                                                                  const gp_XYZ&           theCentre,
                                                                                  double                  theRadius,
                                                                                  double                  theSine,
                                                                                  double                  theCosine,
                                                                                  const Base_GeneratorV2* theGenerator)
{
    const double aFactor = LengthFactor (theGenerator);
    const bool   isRight = IsRightHanded (theFrame);
    opencascade::handle<ACISGeom_EllipseDef> anEllipse = new ACISGeom_EllipseDef();
    anEllipse->centre      = theCentre * aFactor;
    anEllipse->normal      = theFrame.Direction().XYZ();
    anEllipse->majorAxis   = theFrame.XDirection().XYZ() * (theRadius * aFactor);
    anEllipse->radiusRatio = 1.0;
    opencascade::handle<ACISGeom_ConeDef> aDef = new ACISGeom_ConeDef();
    aDef->baseEllipse = anEllipse;
    aDef->sineAngle   = isRight || theSine == 0.0 ? theSine : -theSine;
    aDef->cosineAngle = isRight ? theCosine : -theCosine;
    aDef->uScale      = 1.0;
    aDef->reversed    = !isRight;
    opencascade::handle<ACISGeom_Cone> aSurface = new ACISGeom_Cone();
    aSurface->definition                        = aDef;
    return new ACISWGGeom_Surface (aSurface);
}

} // namespace internal
} // namespace velto
