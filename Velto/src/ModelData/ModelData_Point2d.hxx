#ifndef _ModelData_Point2d_HeaderFile
#define _ModelData_Point2d_HeaderFile

#include <Base_Macro.hxx>
#include <ModelData_BasePoint2d.hxx>

#include <ModelData_GeomFwd.hxx>

#include <cstddef>

class gp_Pnt2d;

namespace velto {

//! A 2D point (also a texture coordinate), convertible in place to the
//! kernel's gp_Pnt2d.
class VELTO_EXPORT ModelData_Point2d : public internal::ModelData_BasePoint2d<double>
{
    typedef internal::ModelData_BasePoint2d<double> base_type;
public:
    ModelData_Point2d() {}
    explicit ModelData_Point2d (double theValue) : base_type (theValue) {}
    ModelData_Point2d (double theX, double theY) : base_type (theX, theY) {}
    ModelData_Point2d (const base_type& theOther) : base_type (theOther) {}
    ModelData_Point2d (const gp_Pnt2d& theOther);
    ModelData_Point2d& operator= (const gp_Pnt2d& theOther);

    operator const gp_Pnt2d& () const { return *reinterpret_cast<const gp_Pnt2d*> (this); }
    operator gp_Pnt2d& () { return *reinterpret_cast<gp_Pnt2d*> (this); }

    //! The origin (0, 0), built once.
    static const ModelData_Point2d& Origin();

    void Transform (const ModelData_Transformation2d& theTrsf);
    ModelData_Point2d Transformed (const ModelData_Transformation2d& theTrsf) const
    { ModelData_Point2d aR (*this); aR.Transform (theTrsf); return aR; }

    //! Heap instances come from the kit's allocator, so that one library can
    //! free what another allocated.
    static void* operator new (size_t theSize);
    static void  operator delete (void* thePtr);
    static void* operator new[] (size_t theSize);
    static void  operator delete[] (void* thePtr);
    static void* operator new (size_t, void* thePlace) { return thePlace; }
    static void  operator delete (void*, void*) {}
};

} // namespace velto

#endif
