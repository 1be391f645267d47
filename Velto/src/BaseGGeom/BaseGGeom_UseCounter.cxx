/*
 * Hands out shared geometry once as it is and afterwards as duplicates.
 */
#include <BaseGGeom_UseCounter.hxx>

#include <Geom2d_Geometry.hxx>
#include <Geom_Geometry.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (BaseGGeom_UseCounter, Standard_Transient)

opencascade::handle<Standard_Transient> BaseGGeom_UseCounter::UseGeometry()
{
    // From a count of 0, the first call reads 0 and gets the object; the second reads 1 and gets a
    // copy. The atomic increment lets only one concurrent caller read 0.
    if (IncrementUseCount() <= 0) {
        return myGeometry;
    }
    return CopyGeometry (myGeometry);
}

opencascade::handle<Standard_Transient> BaseGGeom_UseCounter::CopyGeometry (const opencascade::handle<Standard_Transient>& theGeometry)
{
    if (const Geom_Geometry* aGeom = dynamic_cast<const Geom_Geometry*> (theGeometry.get())) {
        return aGeom->Copy();
    }
    if (const Geom2d_Geometry* aGeom = dynamic_cast<const Geom2d_Geometry*> (theGeometry.get())) {
        return aGeom->Copy();
    }
    // Null reaches this line too, as both casts fail on it.
    return theGeometry;
}

}
}
