#include <GGeom_GeomEntityDriver.hxx>

#include <AlgoGeom_SurfaceHelper.hxx>
#include <AlgoGeom_UserDefinedSurface.hxx>

#include <ParaBase_Entity.hxx>

#include <Base_GeneratorV2.hxx>
#include <Base_ModelSize.hxx>

#include <Standard_ConstructionError.hxx>

#include <cmath>
#include <string>

namespace velto {
namespace internal {

void GGeom_GeomEntityDriver::Paste (const opencascade::handle<Standard_Transient>&,
                                    opencascade::handle<Standard_Transient>&,
                                    Base_GeneratorV2*) const
{}

double GGeom_GeomEntityDriver::Length (double theValue, double theCoef)
{
    const double aValue = theValue * theCoef;
    if (!std::isfinite (aValue)) {
        throw Standard_ConstructionError ("XT geometry: a length is not finite");
    }
    if (!Base_ModelSize::IsWithin (theValue)) {
        throw Standard_ConstructionError ("XT geometry: a length is beyond any model's size");
    }
    return aValue;
}

void GGeom_GeomEntityDriver::CheckSize (const opencascade::handle<Standard_Transient>& theSource, const char* theType, const char* theWhat,
                                        double theValue, Base_GeneratorV2* theGenerator)
{
    if (Base_ModelSize::IsWithin (theValue)) {
        return;
    }
    const ParaBase_Entity* anEntity = dynamic_cast<const ParaBase_Entity*> (theSource.get());
    const std::string      aWho     = "XT node " + std::to_string (anEntity ? anEntity->Tag() : 0) + " (" + theType + ")";
    theGenerator->AddFail (theSource, Base_ModelSize::Beyond (aWho, theWhat, theValue).c_str());
    throw Standard_ConstructionError ("XT geometry: a value is beyond any model's size");
}

void GGeom_GeomEntityDriver::CheckSize (const opencascade::handle<Standard_Transient>& theSource, const char* theType, const char* theWhat,
                                        const ParaBase::Vector& theValue, Base_GeneratorV2* theGenerator)
{
    for (const double aValue : { theValue.X, theValue.Y, theValue.Z }) {
        CheckSize (theSource, theType, theWhat, aValue, theGenerator);
    }
}

gp_Pnt GGeom_GeomEntityDriver::Point (const ParaBase::Vector& theVector, double theCoef)
{
    return gp_Pnt (Length (theVector.X, theCoef), Length (theVector.Y, theCoef), Length (theVector.Z, theCoef));
}

gp_Dir GGeom_GeomEntityDriver::Direction (const ParaBase::Vector& theVector)
{
    const gp_XYZ aVector (theVector.X, theVector.Y, theVector.Z);
    const double aLength = aVector.Modulus();
    if (!std::isfinite (aLength) || aLength <= gp::Resolution()) {
        throw Standard_ConstructionError ("XT geometry: a direction is of no length or not finite");
    }
    return gp_Dir (aVector / aLength);
}

opencascade::handle<Geom_Surface> GGeom_GeomEntityDriver::OwnSurface (const opencascade::handle<Geom_Surface>& theSurface)
{
    if (theSurface.IsNull() || !theSurface->IsKind (STANDARD_TYPE (AlgoGeom_UserDefinedSurface))) {
        return theSurface;
    }
    return opencascade::handle<Geom_Surface> (AlgoGeom_SurfaceHelper::Copy (*theSurface).get());
}

bool GGeom_GeomEntityDriver::HasXAxis (const ParaBase::Vector& theXAxis)
{
    const double aSquare = theXAxis.X * theXAxis.X + theXAxis.Y * theXAxis.Y + theXAxis.Z * theXAxis.Z;
    return std::isfinite (aSquare) && aSquare > 1e-14;
}

gp_Ax2 GGeom_GeomEntityDriver::CurveFrame (const ParaBase::Vector& theOrigin, const ParaBase::Vector& theMain,
                                           const ParaBase::Vector& theXAxis, double theCoef)
{
    const gp_Pnt anOrigin = Point (theOrigin, theCoef);
    const gp_Dir aMain    = Direction (theMain);
    return HasXAxis (theXAxis) ? gp_Ax2 (anOrigin, aMain, Direction (theXAxis)) : gp_Ax2 (anOrigin, aMain);
}

gp_Ax3 GGeom_GeomEntityDriver::SurfaceFrame (const ParaBase::Vector& theOrigin, const ParaBase::Vector& theMain,
                                             const ParaBase::Vector& theXAxis, double theCoef, bool& theIsDefault)
{
    const gp_Pnt anOrigin = Point (theOrigin, theCoef);
    const gp_Dir aMain    = Direction (theMain);
    theIsDefault          = !HasXAxis (theXAxis);
    return theIsDefault ? gp_Ax3 (anOrigin, aMain) : gp_Ax3 (anOrigin, aMain, Direction (theXAxis));
}

} // namespace internal
} // namespace velto
