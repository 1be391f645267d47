/*
 * Gives a pair of coordinates two faces, the library's 2D direction and the kernel's gp_Dir2d.
 * Input from the kernel is copied, but conversion to the kernel type yields a reference to the
 * same memory, which is how Transform() changes the object in place.
 */
#ifndef _ModelData_Direction2d_HeaderFile
#define _ModelData_Direction2d_HeaderFile

#include <Base_Macro.hxx>
#include <ModelData_BaseDirection2d.hxx>

#include <ModelData_GeomFwd.hxx>

class gp_Dir2d;

namespace velto {

//! A 2D direction, convertible in place to the kernel's gp_Dir2d.
class VELTO_EXPORT ModelData_Direction2d : public internal::ModelData_BaseDirection2d<double>
{
    typedef internal::ModelData_BaseDirection2d<double> base_type;
public:
    ModelData_Direction2d() {}
    explicit ModelData_Direction2d (double theValue) : base_type (theValue) {}
    ModelData_Direction2d (double theX, double theY) : base_type (theX, theY) {}
    ModelData_Direction2d (const base_type& theOther) : base_type (theOther) {}
    ModelData_Direction2d (const gp_Dir2d& theOther);
    ModelData_Direction2d& operator= (const gp_Dir2d& theOther);

    // Valid only as long as this object lives, and only while the class adds no data member or
    // virtual method of its own to the base.
    operator const gp_Dir2d& () const { return *reinterpret_cast<const gp_Dir2d*> (this); }
    operator gp_Dir2d& () { return *reinterpret_cast<gp_Dir2d*> (this); }

    static const ModelData_Direction2d& XDir();
    static const ModelData_Direction2d& YDir();

    void Transform (const ModelData_Transformation2d& theTrsf);
    ModelData_Direction2d Transformed (const ModelData_Transformation2d& theTrsf) const
    { ModelData_Direction2d aR (*this); aR.Transform (theTrsf); return aR; }
};

} // namespace velto

#endif
