#ifndef _VRMLWM_X3DGeometryNodeDriverHelper_HeaderFile
#define _VRMLWM_X3DGeometryNodeDriverHelper_HeaderFile

#include <Base_Macro.hxx>
#include <X3DBase_MFVec3d.hxx>
#include <X3DRendering_Color.hxx>

namespace velto {
namespace internal {

class VRMLBase_Formatter;

//! The property nodes every geometry writes inline (never with DEF or USE).
class VELTO_EXPORT VRMLWM_X3DGeometryNodeDriverHelper
{
public:
    //! "coord Coordinate { point [ ... ] }", lengths divided by the unit.
    static void Paste (const opencascade::handle<X3DBase_MFVec3d>& thePoints, VRMLBase_Formatter& theFormatter);
    //! "color Color { color [ ... ] }": the colours are written so that a
    //! coloured mesh reads back coloured.
    static void Paste (const opencascade::handle<X3DRendering_Color>& theColors, VRMLBase_Formatter& theFormatter);
};

} // namespace internal
} // namespace velto

#endif
