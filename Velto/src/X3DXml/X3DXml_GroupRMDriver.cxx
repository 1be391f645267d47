/*
 * Reads group nodes: it supplies the element name and an empty node, and leaves the filling to the
 * grouping node driver it derives from.
 */
#include <X3DXml_GroupRMDriver.hxx>

#include <X3DGrouping_Group.hxx>
#include <X3DXml_RMapper.hxx>

#include <LDOM_Element.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (X3DXml_GroupRMDriver, X3DXml_X3DGroupingNodeRMDriver)

const opencascade::handle<Standard_Type>& X3DXml_GroupRMDriver::GetSourceType()
{
    return STANDARD_TYPE (X3DGrouping_Group);
}

const LDOMString& X3DXml_GroupRMDriver::GetSourceXmlType()
{
    // A function-local static is built on the first call and lives on, which is what makes
    // returning a reference to it valid.
    static const LDOMString THE_NAME ("Group");
    return THE_NAME;
}

opencascade::handle<X3DCore_X3DNode> X3DXml_GroupRMDriver::NewEmpty() const
{
    return new X3DGrouping_Group();
}

void X3DXml_GroupRMDriver::Paste (const LDOM_Element&                   theElement,
                            opencascade::handle<X3DCore_X3DNode>& theNode,
                            X3DXml_RMapper*                       theMapper) const
{
    X3DXml_X3DGroupingNodeRMDriver::Paste (theElement, theNode, theMapper);
}

} // namespace internal
} // namespace velto
