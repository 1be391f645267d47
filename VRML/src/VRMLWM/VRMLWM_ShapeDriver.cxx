/*
 * Writes a shape by handing its two child nodes back to the formatter under their field names. It
 * knows nothing of the kinds of appearance or geometry behind them.
 */
#include <VRMLWM_ShapeDriver.hxx>

#include <VRMLBase_Formatter.hxx>
#include <X3DShape_Shape.hxx>
#include <X3DShape_X3DAppearanceNode.hxx>
#include <X3DRendering_X3DGeometryNode.hxx>

#include <string>

IMPLEMENT_STANDARD_RTTIEXT (velto::internal::VRMLWM_ShapeDriver, velto::internal::VRMLBase_WMDriver)

namespace velto {
namespace internal {

opencascade::handle<Standard_Type> VRMLWM_ShapeDriver::SourceType() const
{
    return STANDARD_TYPE (X3DShape_Shape);
}

const char* VRMLWM_ShapeDriver::SaveType() const
{
    return "Shape";
}

void VRMLWM_ShapeDriver::Paste (const opencascade::handle<X3DCore_X3DNode>& theNode,
                                  VRMLBase_Formatter&                         theFormatter,
                                  const std::string&                          theLine) const
{
    const auto aShape = opencascade::handle<X3DShape_Shape>::DownCast (theNode);
    // Goes through the formatter and not straight to a driver, as the child's actual type decides
    // which driver is needed.
    theFormatter.Paste (aShape->Appearance(), "appearance");
    theFormatter.Paste (aShape->Geometry(), "geometry");
    (void) theLine;
}

} // namespace internal
} // namespace velto
