/*
 * Gives access to the placement of an elementary surface and computes a point's surface
 * parameters. The kernel surface is held by the base class under a general handle, so each use
 * casts it down to the class it needs. Location and direction are both read through Position(),
 * and Parameter() chooses the kernel formula by the stored type.
 */
#include <ModelData_ElementarySurface.hxx>

#include <ElSLib.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_ToroidalSurface.hxx>

#include <new>

namespace velto {


// theType must match the real class of theGeom: Parameter() trusts it and uses the downcast
// handles without a null check.
ModelData_ElementarySurface::ModelData_ElementarySurface (const opencascade::handle<Geom_ElementarySurface>& theGeom, ModelData_SurfaceType theType)
    : ModelData_Surface (theGeom, theType)
{
}

const ModelData_Axis3Placement& ModelData_ElementarySurface::Position() const
{
    // The temporary handle ends with this statement, but the reference points into the kernel
    // surface, which the stored handle keeps alive. The cast needs ModelData_Axis3Placement to
    // have the layout of gp_Ax3.
    return reinterpret_cast<const ModelData_Axis3Placement&> (Handle (Geom_ElementarySurface)::DownCast (myImpl.myGeom)->Position());
}

const ModelData_Point& ModelData_ElementarySurface::Location() const
{
    return Position().Location();
}

const ModelData_Direction& ModelData_ElementarySurface::Direction() const
{
    return Position().Axis();
}

ModelData_Point2d ModelData_ElementarySurface::Parameter (const ModelData_Point& thePoint) const
{
    const gp_Ax3& aPos = Position();
    double aU = 0., aV = 0.;
    switch (myImpl.myType) {
        case ModelData_SrfT_Plane:
            ElSLib::PlaneParameters (aPos, thePoint, aU, aV);
            break;
        case ModelData_SrfT_Cylinder:
            // U is the angle about the axis and V the height along it: with the default placement
            // and radius 2, the point (0, 2, 5) gives (pi/2, 5).
            ElSLib::CylinderParameters (aPos, Handle (Geom_CylindricalSurface)::DownCast (myImpl.myGeom)->Radius(), thePoint, aU, aV);
            break;
        case ModelData_SrfT_Cone: {
            const Handle (Geom_ConicalSurface) aC = Handle (Geom_ConicalSurface)::DownCast (myImpl.myGeom);
            ElSLib::ConeParameters (aPos, aC->RefRadius(), aC->SemiAngle(), thePoint, aU, aV);
            break;
        }
        case ModelData_SrfT_Sphere:
            ElSLib::SphereParameters (aPos, Handle (Geom_SphericalSurface)::DownCast (myImpl.myGeom)->Radius(), thePoint, aU, aV);
            break;
        case ModelData_SrfT_Torus: {
            const Handle (Geom_ToroidalSurface) aT = Handle (Geom_ToroidalSurface)::DownCast (myImpl.myGeom);
            ElSLib::TorusParameters (aPos, aT->MajorRadius(), aT->MinorRadius(), thePoint, aU, aV);
            break;
        }
        // U and V keep their initial zeros here. A plane's own origin gives (0, 0) too, so that
        // result does not identify an unsupported kind.
        default:
            break;
    }
    return ModelData_Point2d (aU, aV);
}

// The typed handle is the stored one read as a handle of the derived kernel
// class, the way the kernel's own handle upcasts read theirs: both are one
// pointer to the same object.
ModelData_ElementarySurface::operator const opencascade::handle<Geom_ElementarySurface>& () const
{
    // Returns the stored handle itself, so the reference is valid only while this surface object
    // exists.
    return *std::launder (reinterpret_cast<const opencascade::handle<Geom_ElementarySurface>*> (&myImpl.myGeom));
}

} // namespace velto
