/*
 * Declares a 3D vector that adds kernel conversions to a shared coordinate base: construction and
 * assignment copy from gp_Vec, while the cast operators reinterpret the same memory, so writes
 * through the non-const reference change this object.
 */
#ifndef _ModelData_Vector_HeaderFile
#define _ModelData_Vector_HeaderFile

#include <Base_Macro.hxx>
#include <ModelData_BaseVector.hxx>

class gp_Vec;

namespace velto {

//! A 3D vector, convertible in place to the kernel's gp_Vec.
class VELTO_EXPORT ModelData_Vector : public internal::ModelData_BaseVector<double>
{
    typedef internal::ModelData_BaseVector<double> base_type;
public:
    ModelData_Vector() {}
    explicit ModelData_Vector (double theValue) : base_type (theValue) {}
    ModelData_Vector (double theX, double theY, double theZ) : base_type (theX, theY, theZ) {}
    ModelData_Vector (const base_type& theOther) : base_type (theOther) {}
    ModelData_Vector (const gp_Vec& theOther);
    ModelData_Vector& operator= (const gp_Vec& theOther);

    // The reference is valid only while this object lives.
    operator const gp_Vec& () const { return *reinterpret_cast<const gp_Vec*> (this); }
    operator gp_Vec& () { return *reinterpret_cast<gp_Vec*> (this); }

    // Works on a copy, so this vector stays unchanged.
    ModelData_Vector Transformed (const ModelData_Transformation& theTrsf) const
    { ModelData_Vector aR (*this); aR.Transform (theTrsf); return aR; }
    ModelData_Vector Rotated (const ModelData_Axis1Placement& theAxis, double theAngle) const
    { ModelData_Vector aR (*this); aR.Rotate (theAxis, theAngle); return aR; }
};

} // namespace velto

#endif
