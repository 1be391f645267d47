#ifndef _ModelData_ElementarySurface_HeaderFile
#define _ModelData_ElementarySurface_HeaderFile

#include <ModelData_Surface.hxx>
#include <ModelData_Axis3Placement.hxx>
#include <ModelData_Point2d.hxx>

class Geom_ElementarySurface;

namespace velto {

//! The common base of planes, cylinders, cones, spheres and tori: surfaces
//! placed by a coordinate system.
class VELTO_EXPORT ModelData_ElementarySurface : public ModelData_Surface
{
public:

    ModelData_ElementarySurface (const opencascade::handle<Geom_ElementarySurface>& theGeom, ModelData_SurfaceType theType);

    operator const opencascade::handle<Geom_ElementarySurface>& () const;

    //! References into the kernel object.
    const ModelData_Axis3Placement& Position() const;
    const ModelData_Point& Location() const;
    const ModelData_Direction& Direction() const;

    //! The surface's own (u, v) of the point, by kind; (0, 0) for a kind that
    //! is not elementary.
    ModelData_Point2d Parameter (const ModelData_Point& thePoint) const;
};

} // namespace velto

#endif
