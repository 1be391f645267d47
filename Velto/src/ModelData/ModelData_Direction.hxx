/*
 * Lets one set of coordinates serve both as the library's direction and as the kernel's gp_Dir.
 * Construction and assignment from a gp_Dir copy the coordinates, whereas the conversion operators
 * return references to this very object, so what the kernel writes through them changes it.
 */
#ifndef _ModelData_Direction_HeaderFile
#define _ModelData_Direction_HeaderFile

#include <Base_Macro.hxx>
#include <ModelData_BaseDirection.hxx>

#include <ModelData_GeomFwd.hxx>

class gp_Dir;

namespace velto {

//! A 3D direction, convertible in place to the kernel's gp_Dir. It is not
//! normalised on construction; transformations keep it a unit direction.
class VELTO_EXPORT ModelData_Direction : public internal::ModelData_BaseDirection<double>
{
    typedef internal::ModelData_BaseDirection<double> base_type;
public:
    ModelData_Direction() {}
    explicit ModelData_Direction (double theValue) : base_type (theValue) {}
    ModelData_Direction (double theX, double theY, double theZ) : base_type (theX, theY, theZ) {}
    ModelData_Direction (const base_type& theOther) : base_type (theOther) {}
    ModelData_Direction (const gp_Dir& theOther);
    ModelData_Direction& operator= (const gp_Dir& theOther);

    // The reference must not outlive this object. A data member or virtual method added to this
    // class would break the shared layout that the cast relies on.
    operator const gp_Dir& () const { return *reinterpret_cast<const gp_Dir*> (this); }
    operator gp_Dir& () { return *reinterpret_cast<gp_Dir*> (this); }

    static const ModelData_Direction& XDir();
    static const ModelData_Direction& YDir();
    static const ModelData_Direction& ZDir();

    void Transform (const ModelData_Transformation& theTrsf);
    ModelData_Direction Transformed (const ModelData_Transformation& theTrsf) const
    { ModelData_Direction aR (*this); aR.Transform (theTrsf); return aR; }
};

} // namespace velto

#endif
