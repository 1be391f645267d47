#include <ModelData_RectangularTrimmedSurface.hxx>

#include <ModelData_Factory.hxx>

#include <Geom_RectangularTrimmedSurface.hxx>

namespace velto {

ModelData_RectangularTrimmedSurface::ModelData_RectangularTrimmedSurface (const ModelData_Surface& theBasis,
                                                                          double theUFirst, double theULast,
                                                                          double theVFirst, double theVLast)
    : ModelData_Surface (new Geom_RectangularTrimmedSurface (theBasis, theUFirst, theULast, theVFirst, theVLast, true, true),
                         ModelData_SrfT_Trimmed)
{
}

ModelData_RectangularTrimmedSurface::ModelData_RectangularTrimmedSurface (const ModelData_Surface& theBasis,
                                                                          double theParam1, double theParam2, bool theIsUTrim)
    : ModelData_Surface (new Geom_RectangularTrimmedSurface (theBasis, theParam1, theParam2, theIsUTrim, true),
                         ModelData_SrfT_Trimmed)
{
}

ModelData_RectangularTrimmedSurface::ModelData_RectangularTrimmedSurface (const opencascade::handle<Geom_RectangularTrimmedSurface>& theGeom)
    : ModelData_Surface (theGeom, ModelData_SrfT_Trimmed)
{
}

ModelData_Surface ModelData_RectangularTrimmedSurface::BasisSurface() const
{
    return internal::ModelData_Factory::Create (Handle (Geom_RectangularTrimmedSurface)::DownCast (myImpl.myGeom)->BasisSurface());
}

} // namespace velto
