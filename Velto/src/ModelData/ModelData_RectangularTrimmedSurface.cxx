#include <ModelData_RectangularTrimmedSurface.hxx>

#include <ModelData_Factory.hxx>

#include <Geom_RectangularTrimmedSurface.hxx>

#include <new>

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

// The typed handle is the stored one read as a handle of the derived kernel
// class, the way the kernel's own handle upcasts read theirs: both are one
// pointer to the same object.
ModelData_RectangularTrimmedSurface::operator const opencascade::handle<Geom_RectangularTrimmedSurface>& () const
{
    return *std::launder (reinterpret_cast<const opencascade::handle<Geom_RectangularTrimmedSurface>*> (&myImpl.myGeom));
}

} // namespace velto
