/*
 * Gives the generic double-precision base point a concrete type that kernel functions can take
 * directly. Conversion from gp_Pnt copies coordinates, whereas conversion to it reinterprets this
 * object, so a kernel call on the non-const reference changes the point itself.
 */
#ifndef _ModelData_Point_HeaderFile
#define _ModelData_Point_HeaderFile

#include <Base_Macro.hxx>
#include <ModelData_BasePoint.hxx>

#include <cstddef>

class gp_Pnt;

namespace velto {

//! A 3D point, convertible in place to the kernel's gp_Pnt.
class VELTO_EXPORT ModelData_Point : public internal::ModelData_BasePoint<double>
{
    typedef internal::ModelData_BasePoint<double> base_type;
public:
    ModelData_Point() {}
    explicit ModelData_Point (double theValue) : base_type (theValue) {}
    ModelData_Point (double theX, double theY, double theZ) : base_type (theX, theY, theZ) {}
    ModelData_Point (const base_type& theOther) : base_type (theOther) {}
    ModelData_Point (const gp_Pnt& theOther);
    ModelData_Point& operator= (const gp_Pnt& theOther);

    // No temporary is made: the reference stays valid only as long as this point. A data member or
    // virtual function added to the class would change its layout and break the cast.
    operator const gp_Pnt& () const { return *reinterpret_cast<const gp_Pnt*> (this); }
    operator gp_Pnt& () { return *reinterpret_cast<gp_Pnt*> (this); }

    //! The origin (0, 0, 0), built once.
    static const ModelData_Point& Origin();

    // This and the three methods below copy the point and apply the base's in-place operation to
    // the copy, leaving the original unchanged.
    ModelData_Point Transformed (const ModelData_Transformation& theTrsf) const
    { ModelData_Point aR (*this); aR.Transform (theTrsf); return aR; }
    ModelData_Point Translated (const internal::ModelData_BaseVector<double>& theVector) const
    { ModelData_Point aR (*this); aR.Translate (theVector); return aR; }
    ModelData_Point Rotated (const ModelData_Axis1Placement& theAxis, double theAngle) const
    { ModelData_Point aR (*this); aR.Rotate (theAxis, theAngle); return aR; }
    ModelData_Point Scaled (const base_type& theCenter, double theFactor) const
    { ModelData_Point aR (*this); aR.Scale (theCenter, theFactor); return aR; }

    //! Heap instances come from the kit's allocator, so that one library can
    //! free what another allocated.
    static void* operator new (size_t theSize);
    static void  operator delete (void* thePtr);
    static void* operator new[] (size_t theSize);
    static void  operator delete[] (void* thePtr);
    // Class-level operator new hides the global forms, so placement new has to be declared again
    // or constructing a point in given memory would not compile.
    static void* operator new (size_t, void* thePlace) { return thePlace; }
    // Counterpart of placement new, called if a constructor throws; it frees nothing because the
    // memory belongs to the caller.
    static void  operator delete (void*, void*) {}
};

} // namespace velto

#endif
