/*
 * Declares the writing driver that ties the group node type to the Group element name and leaves
 * the content to its grouping base class.
 */
#ifndef _X3DXml_GroupDriver_HeaderFile
#define _X3DXml_GroupDriver_HeaderFile

#include <X3DXml_X3DGroupingNodeDriver.hxx>

namespace velto {
namespace internal {

//! Writes X3D Group nodes.
class VELTO_EXPORT X3DXml_GroupDriver : public X3DXml_X3DGroupingNodeDriver
{
public:
    //! X3DGrouping_Group.
    static const opencascade::handle<Standard_Type>& GetSourceType();

    // A string literal, so the returned pointer stays valid for the whole run and must not be
    // freed.
    static const char* GetElementName() { return "Group"; }

    const opencascade::handle<Standard_Type>& SourceType() const override { return GetSourceType(); }

    const char* ElementName() const override { return GetElementName(); }

    void Paste (const opencascade::handle<X3DCore_X3DNode>& theNode,
                X3DXml_Persistent&                         theOut,
                X3DXml_WMapper*                            theMapper) const override;

    DEFINE_STANDARD_RTTIEXT (X3DXml_GroupDriver, X3DXml_X3DGroupingNodeDriver)
};

} // namespace internal
} // namespace velto

#endif
