/*
 * Implements conversion from the kernel point, the shared origin and heap allocation for 3D
 * points.
 */
#include <ModelData_Point.hxx>

#include <Base_Allocator.hxx>

#include <gp_Pnt.hxx>

namespace velto {

// The in-place conversions to gp_Pnt reinterpret the object's memory, so a size mismatch must stop
// the build.
static_assert (sizeof (ModelData_Point) == sizeof (gp_Pnt), "ModelData_Point must have the layout of gp_Pnt");

ModelData_Point::ModelData_Point (const gp_Pnt& theOther)
{
    *this = theOther;
}

ModelData_Point& ModelData_Point::operator= (const gp_Pnt& theOther)
{
    SetCoord (theOther.X(), theOther.Y(), theOther.Z());
    return *this;
}

const ModelData_Point& ModelData_Point::Origin()
{
    // Built on the first call; the language guarantees a single initialisation even with
    // concurrent callers.
    static const ModelData_Point anOrigin (0., 0., 0.);
    return anOrigin;
}

void* ModelData_Point::operator new (size_t theSize)     { return velto_malloc (theSize); }
void  ModelData_Point::operator delete (void* thePtr)    { velto_free (thePtr); }
void* ModelData_Point::operator new[] (size_t theSize)   { return velto_malloc (theSize); }
void  ModelData_Point::operator delete[] (void* thePtr)  { velto_free (thePtr); }

} // namespace velto
