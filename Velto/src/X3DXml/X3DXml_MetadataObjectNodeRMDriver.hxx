#ifndef _X3DXml_MetadataObjectNodeRMDriver_HeaderFile
#define _X3DXml_MetadataObjectNodeRMDriver_HeaderFile

#include <X3DXml_RMDriver.hxx>

namespace velto {
namespace internal {

//! Reader base of the metadata nodes: "name" and "reference".
class VELTO_EXPORT X3DXml_MetadataObjectNodeRMDriver : public X3DXml_RMDriver
{
public:
    void Paste (const LDOM_Element&                   theElement,
                opencascade::handle<X3DCore_X3DNode>& theNode,
                X3DXml_RMapper*                       theMapper) const override;

    DEFINE_STANDARD_RTTIEXT (X3DXml_MetadataObjectNodeRMDriver, X3DXml_RMDriver)
};

} // namespace internal
} // namespace velto

#endif
