/*
 * Wraps a kernel torus with typed access: a surface is built from a placement and two radii or
 * taken from an existing handle, and the radii are read back from the kernel object.
 */
#ifndef _ModelData_ToroidalSurface_HeaderFile
#define _ModelData_ToroidalSurface_HeaderFile

#include <ModelData_ElementarySurface.hxx>

class Geom_ToroidalSurface;

namespace velto {

//! A torus about the placement's main axis.
class VELTO_EXPORT ModelData_ToroidalSurface : public ModelData_ElementarySurface
{
public:
    ModelData_ToroidalSurface (const ModelData_Axis3Placement& thePosition, double theMajorRadius, double theMinorRadius);

    ModelData_ToroidalSurface (const opencascade::handle<Geom_ToroidalSurface>& theGeom);

    operator const opencascade::handle<Geom_ToroidalSurface>& () const;

    double MajorRadius() const;
    double MinorRadius() const;
};

} // namespace velto

#endif
