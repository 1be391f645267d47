#ifndef _ModelData_RectangularTrimmedSurface_HeaderFile
#define _ModelData_RectangularTrimmedSurface_HeaderFile

#include <ModelData_Surface.hxx>

class Geom_RectangularTrimmedSurface;

namespace velto {

//! A basis surface restricted to a parameter rectangle, senses forward.
class VELTO_EXPORT ModelData_RectangularTrimmedSurface : public ModelData_Surface
{
public:
    ModelData_RectangularTrimmedSurface (const ModelData_Surface& theBasis,
                                         double theUFirst, double theULast,
                                         double theVFirst, double theVLast);
    //! Trimmed in U when theIsUTrim, else in V; the other direction keeps the
    //! basis range.
    ModelData_RectangularTrimmedSurface (const ModelData_Surface& theBasis,
                                         double theParam1, double theParam2, bool theIsUTrim);

    ModelData_RectangularTrimmedSurface (const opencascade::handle<Geom_RectangularTrimmedSurface>& theGeom);

    operator const opencascade::handle<Geom_RectangularTrimmedSurface>& () const;

    //! Wrapped through the factory.
    ModelData_Surface BasisSurface() const;
};

} // namespace velto

#endif
