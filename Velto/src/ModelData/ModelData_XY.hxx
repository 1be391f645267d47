/*
 * Declares a pair of doubles that takes values from gp_XY by copy and lends itself out as gp_XY
 * without one.
 */
#ifndef _ModelData_XY_HeaderFile
#define _ModelData_XY_HeaderFile

#include <Base_Macro.hxx>
#include <ModelData_BaseXY.hxx>

class gp_XY;

namespace velto {

//! A pair of doubles, convertible in place to the kernel's gp_XY.
class VELTO_EXPORT ModelData_XY : public internal::ModelData_BaseXY<double>
{
    typedef internal::ModelData_BaseXY<double> base_type;
public:
    ModelData_XY() {}
    explicit ModelData_XY (double theValue) : base_type (theValue) {}
    ModelData_XY (double theX, double theY) : base_type (theX, theY) {}
    ModelData_XY (const base_type& theOther) : base_type (theOther) {}
    ModelData_XY (const gp_XY& theOther);
    ModelData_XY& operator= (const gp_XY& theOther);

    // Returns this object's own memory seen as gp_XY, so a write through the non-const form
    // changes this pair directly.
    operator const gp_XY& () const { return *reinterpret_cast<const gp_XY*> (this); }
    operator gp_XY& () { return *reinterpret_cast<gp_XY*> (this); }
};

} // namespace velto

#endif
