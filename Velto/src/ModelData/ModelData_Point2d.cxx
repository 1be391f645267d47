/*
 * Implements the 2D point's kernel conversion, origin, transformation and allocation.
 * Transformation is delegated to the kernel, which works directly on this object's coordinates.
 */
#include <ModelData_Point2d.hxx>

#include <Base_Allocator.hxx>
#include <ModelData_Transformation2d.hxx>

#include <gp_Pnt2d.hxx>

namespace velto {

// Transform() and the conversion operators view this object as a gp_Pnt2d, which requires at least
// equal sizes.
static_assert (sizeof (ModelData_Point2d) == sizeof (gp_Pnt2d), "ModelData_Point2d must have the layout of gp_Pnt2d");

ModelData_Point2d::ModelData_Point2d (const gp_Pnt2d& theOther)
{
    *this = theOther;
}

ModelData_Point2d& ModelData_Point2d::operator= (const gp_Pnt2d& theOther)
{
    SetCoord (theOther.X(), theOther.Y());
    return *this;
}

const ModelData_Point2d& ModelData_Point2d::Origin()
{
    static const ModelData_Point2d anOrigin (0., 0.);
    return anOrigin;
}

void ModelData_Point2d::Transform (const ModelData_Transformation2d& theTrsf)
{
    // The cast calls the conversion operator and yields a reference, not a copy, so the kernel's
    // result lands in this point.
    static_cast<gp_Pnt2d&> (*this).Transform (theTrsf);
}

// Allocation and release must stay paired: memory from velto_malloc goes back through velto_free,
// for single objects and arrays alike.
void* ModelData_Point2d::operator new (size_t theSize)     { return velto_malloc (theSize); }
void  ModelData_Point2d::operator delete (void* thePtr)    { velto_free (thePtr); }
void* ModelData_Point2d::operator new[] (size_t theSize)   { return velto_malloc (theSize); }
void  ModelData_Point2d::operator delete[] (void* thePtr)  { velto_free (thePtr); }

} // namespace velto
