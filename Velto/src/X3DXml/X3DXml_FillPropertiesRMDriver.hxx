/*
 * Declares the reading driver that pairs the FillProperties element name with the node type made
 * for it, so that one object can name its element, create an empty node and fill it.
 */
#ifndef _X3DXml_FillPropertiesRMDriver_HeaderFile
#define _X3DXml_FillPropertiesRMDriver_HeaderFile

#include <X3DXml_RMDriver.hxx>

namespace velto {
namespace internal {

//! Reads X3D FillProperties nodes.
class VELTO_EXPORT X3DXml_FillPropertiesRMDriver : public X3DXml_RMDriver
{
public:
    //! X3DShape_FillProperties.
    static const opencascade::handle<Standard_Type>& GetSourceType();

    //! "FillProperties".
    static const LDOMString& GetSourceXmlType();

    // Forwards to the static version, so the type is the same with or without a driver instance.
    const opencascade::handle<Standard_Type>& SourceType() const override { return GetSourceType(); }

    const LDOMString& SourceXmlType() const override { return GetSourceXmlType(); }

    opencascade::handle<X3DCore_X3DNode> NewEmpty() const override;

    void Paste (const LDOM_Element&                   theElement,
                opencascade::handle<X3DCore_X3DNode>& theNode,
                X3DXml_RMapper*                       theMapper) const override;

    DEFINE_STANDARD_RTTIEXT (X3DXml_FillPropertiesRMDriver, X3DXml_RMDriver)
};

} // namespace internal
} // namespace velto

#endif
