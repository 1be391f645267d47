/*
 * Declares a triple of doubles that takes values from gp_XYZ by copy and lends itself out as
 * gp_XYZ without one.
 */
#ifndef _ModelData_XYZ_HeaderFile
#define _ModelData_XYZ_HeaderFile

#include <Base_Macro.hxx>
#include <ModelData_BaseXYZ.hxx>

class gp_XYZ;

namespace velto {

//! A triple of doubles, convertible in place to the kernel's gp_XYZ.
class VELTO_EXPORT ModelData_XYZ : public internal::ModelData_BaseXYZ<double>
{
    typedef internal::ModelData_BaseXYZ<double> base_type;
public:
    ModelData_XYZ() {}
    explicit ModelData_XYZ (double theValue) : base_type (theValue) {}
    ModelData_XYZ (double theX, double theY, double theZ) : base_type (theX, theY, theZ) {}
    ModelData_XYZ (const base_type& theOther) : base_type (theOther) {}
    ModelData_XYZ (const gp_XYZ& theOther);
    ModelData_XYZ& operator= (const gp_XYZ& theOther);

    // Returns this object's own memory seen as gp_XYZ, so a write through the non-const form
    // changes this triple directly and no temporary is made.
    operator const gp_XYZ& () const { return *reinterpret_cast<const gp_XYZ*> (this); }
    operator gp_XYZ& () { return *reinterpret_cast<gp_XYZ*> (this); }
};

} // namespace velto

#endif
