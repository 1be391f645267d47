/*
 * Wraps a kernel sphere in the surface base class, tagged as a sphere whether built from a
 * placement and radius or from an existing kernel handle.
 */
#ifndef _ModelData_SphericalSurface_HeaderFile
#define _ModelData_SphericalSurface_HeaderFile

#include <ModelData_ElementarySurface.hxx>

class Geom_SphericalSurface;

namespace velto {

//! A sphere about the placement's location.
class VELTO_EXPORT ModelData_SphericalSurface : public ModelData_ElementarySurface
{
public:
    ModelData_SphericalSurface (const ModelData_Axis3Placement& thePosition, double theRadius);

    ModelData_SphericalSurface (const opencascade::handle<Geom_SphericalSurface>& theGeom);

    // Refers to the handle stored inside this surface, so the reference must not outlive it.
    operator const opencascade::handle<Geom_SphericalSurface>& () const;

    double Radius() const;
};

} // namespace velto

#endif
