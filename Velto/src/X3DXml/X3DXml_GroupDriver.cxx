/*
 * Writes group nodes entirely through the grouping node driver it derives from; this class adds
 * just the type it handles.
 */
#include <X3DXml_GroupDriver.hxx>

#include <X3DGrouping_Group.hxx>
#include <X3DXml_WMapper.hxx>

#include <LDOM_Document.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (X3DXml_GroupDriver, X3DXml_X3DGroupingNodeDriver)

const opencascade::handle<Standard_Type>& X3DXml_GroupDriver::GetSourceType()
{
    return STANDARD_TYPE (X3DGrouping_Group);
}

void X3DXml_GroupDriver::Paste (const opencascade::handle<X3DCore_X3DNode>& theNode,
                          X3DXml_Persistent&                         theOut,
                          X3DXml_WMapper*                            theMapper) const
{
    // Nothing is written here beyond the base output, as no group attribute is handled at this
    // level.
    X3DXml_X3DGroupingNodeDriver::Paste (theNode, theOut, theMapper);
}

} // namespace internal
} // namespace velto
