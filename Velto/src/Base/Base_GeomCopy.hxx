#ifndef _Base_GeomCopy_HeaderFile
#define _Base_GeomCopy_HeaderFile

#include <Geom2d_Geometry.hxx>
#include <Geom_Geometry.hxx>
#include <Standard_Transient.hxx>

namespace velto {
namespace internal {

//! Copy policy of the geometry binders: the result seen as kernel geometry of
//! type T (a handle to Geom_Geometry or Geom2d_Geometry) and its deep copy.
template <typename T>
struct GeomCopy
{
    opencascade::handle<Standard_Transient> operator() (const opencascade::handle<Standard_Transient>& theResult) const
    {
        const T aGeom = T::DownCast (theResult);
        if (aGeom.IsNull()) {
            return opencascade::handle<Standard_Transient>();
        }
        return aGeom->Copy();
    }
};

}
}

#endif
