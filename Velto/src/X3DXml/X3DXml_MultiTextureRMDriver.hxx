/*
 * Declares the reader driver for MultiTexture elements. The static getters give the node type and
 * the element name without a driver object, and the virtual ones forward to them, so both ways
 * give the same answer. NewEmpty makes the node that Paste is then given to fill.
 */
#ifndef _X3DXml_MultiTextureRMDriver_HeaderFile
#define _X3DXml_MultiTextureRMDriver_HeaderFile

#include <X3DXml_RMDriver.hxx>

namespace velto {
namespace internal {

//! Reads X3D MultiTexture nodes (not registered with the mapper): the DEF name only.
class VELTO_EXPORT X3DXml_MultiTextureRMDriver : public X3DXml_RMDriver
{
public:
    //! X3DTexturing_MultiTexture.
    static const opencascade::handle<Standard_Type>& GetSourceType();

    //! "MultiTexture".
    static const LDOMString& GetSourceXmlType();

    const opencascade::handle<Standard_Type>& SourceType() const override { return GetSourceType(); }

    const LDOMString& SourceXmlType() const override { return GetSourceXmlType(); }

    opencascade::handle<X3DCore_X3DNode> NewEmpty() const override;

    void Paste (const LDOM_Element&                   theElement,
                opencascade::handle<X3DCore_X3DNode>& theNode,
                X3DXml_RMapper*                       theMapper) const override;

    DEFINE_STANDARD_RTTIEXT (X3DXml_MultiTextureRMDriver, X3DXml_RMDriver)
};

} // namespace internal
} // namespace velto

#endif
