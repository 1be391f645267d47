#ifndef _ModelData_SweptSurface_HeaderFile
#define _ModelData_SweptSurface_HeaderFile

#include <ModelData_Surface.hxx>
#include <ModelData_Curve.hxx>
#include <ModelData_Direction.hxx>

class Geom_SweptSurface;

namespace velto {

//! The common base of extrusions and revolutions.
class VELTO_EXPORT ModelData_SweptSurface : public ModelData_Surface
{
public:

    ModelData_SweptSurface (const opencascade::handle<Geom_SweptSurface>& theGeom, ModelData_SurfaceType theType);

    operator const opencascade::handle<Geom_SweptSurface>& () const;

    //! Wrapped through the curve factory.
    ModelData_Curve BasisCurve() const;

    //! The extrusion direction, or the axis direction of a revolution.
    const ModelData_Direction& Direction() const;
};

} // namespace velto

#endif
