#ifndef _DXFBase_OCS_HeaderFile
#define _DXFBase_OCS_HeaderFile

#include <Base_Macro.hxx>

namespace velto {
namespace internal {

//! A drawing entity's own coordinate system (its object coordinate system),
//! which its extrusion direction sets.
class VELTO_EXPORT DXFBase_OCS
{
public:
    //! The axes of the system in the world, by the drawing's rule for the
    //! extrusion direction theNormal (the arbitrary axis rule): theAxes[0]
    //! x, [1] y, [2] z, each of unit length. False, with theAxes untouched,
    //! for a direction of no length or not finite.
    static bool Axes (const double theNormal[3], double theAxes[3][3]);
};

} // namespace internal
} // namespace velto

#endif
