/*
 * Declares a 2D vector over a shared coordinate base that copies in from gp_Vec2d and casts out as
 * a reference to its own memory. A change made through that reference therefore shows in this
 * object.
 */
#ifndef _ModelData_Vector2d_HeaderFile
#define _ModelData_Vector2d_HeaderFile

#include <Base_Macro.hxx>
#include <ModelData_BaseVector2d.hxx>

#include <ModelData_GeomFwd.hxx>

class gp_Vec2d;

namespace velto {

//! A 2D vector, convertible in place to the kernel's gp_Vec2d.
class VELTO_EXPORT ModelData_Vector2d : public internal::ModelData_BaseVector2d<double>
{
    typedef internal::ModelData_BaseVector2d<double> base_type;
public:
    ModelData_Vector2d() {}
    // Explicit, so that a lone number does not turn into a vector unasked.
    explicit ModelData_Vector2d (double theValue) : base_type (theValue) {}
    ModelData_Vector2d (double theX, double theY) : base_type (theX, theY) {}
    ModelData_Vector2d (const base_type& theOther) : base_type (theOther) {}
    ModelData_Vector2d (const gp_Vec2d& theOther);
    ModelData_Vector2d& operator= (const gp_Vec2d& theOther);

    operator const gp_Vec2d& () const { return *reinterpret_cast<const gp_Vec2d*> (this); }
    operator gp_Vec2d& () { return *reinterpret_cast<gp_Vec2d*> (this); }

    void Transform (const ModelData_Transformation2d& theTrsf);
    // Transforms a copy and leaves this vector as it was.
    ModelData_Vector2d Transformed (const ModelData_Transformation2d& theTrsf) const
    { ModelData_Vector2d aR (*this); aR.Transform (theTrsf); return aR; }
};

} // namespace velto

#endif
