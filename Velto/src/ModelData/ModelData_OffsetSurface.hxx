#ifndef _ModelData_OffsetSurface_HeaderFile
#define _ModelData_OffsetSurface_HeaderFile

#include <ModelData_Surface.hxx>

class Geom_OffsetSurface;

namespace velto {

//! A surface at a constant distance from its basis along the normal; the
//! basis must be at least tangent-continuous.
class VELTO_EXPORT ModelData_OffsetSurface : public ModelData_Surface
{
public:
    ModelData_OffsetSurface (const ModelData_Surface& theBasis, double theOffset);

    ModelData_OffsetSurface (const opencascade::handle<Geom_OffsetSurface>& theGeom);

    operator const opencascade::handle<Geom_OffsetSurface>& () const;

    //! Wrapped through the factory.
    ModelData_Surface BasisSurface() const;
    double Offset() const;
};

} // namespace velto

#endif
