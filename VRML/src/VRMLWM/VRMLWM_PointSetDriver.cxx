/*
 * Writes a point set as its coordinates and colours through the shared geometry helper. There is
 * no index list: readers pair points and colours by position.
 */
#include <VRMLWM_PointSetDriver.hxx>

#include <VRMLBase_Formatter.hxx>
#include <X3DRendering_PointSet.hxx>
#include <VRMLWM_X3DGeometryNodeDriverHelper.hxx>

#include <string>

IMPLEMENT_STANDARD_RTTIEXT (velto::internal::VRMLWM_PointSetDriver, velto::internal::VRMLWM_X3DGeometryNodeDriver)

namespace velto {
namespace internal {

opencascade::handle<Standard_Type> VRMLWM_PointSetDriver::SourceType() const
{
    return STANDARD_TYPE (X3DRendering_PointSet);
}

const char* VRMLWM_PointSetDriver::SaveType() const
{
    return "PointSet";
}

void VRMLWM_PointSetDriver::Paste (const opencascade::handle<X3DCore_X3DNode>& theNode,
                                     VRMLBase_Formatter&                         theFormatter,
                                     const std::string&                          theLine) const
{
    // The cast result is used unchecked, so theNode must be an X3DRendering_PointSet.
    const auto aSet = opencascade::handle<X3DRendering_PointSet>::DownCast (theNode);
    // VRML lets the fields of a node come in any order, so coordinates before colours has no
    // effect on the result.
    VRMLWM_X3DGeometryNodeDriverHelper::Paste (aSet->Coord(), theFormatter);
    VRMLWM_X3DGeometryNodeDriverHelper::Paste (aSet->ColorNode(), theFormatter);
    (void) theLine;
}

} // namespace internal
} // namespace velto
