/*
 * Declares the writer driver for MultiTextureTransform nodes. The static getters give the node
 * type and the element name without a driver object, and the virtual ones forward to them, so the
 * two ways cannot differ. Paste writes one node into the output cursor and uses the mapper for its
 * children.
 */
#ifndef _X3DXml_MultiTextureTransformDriver_HeaderFile
#define _X3DXml_MultiTextureTransformDriver_HeaderFile

#include <X3DXml_WMDriver.hxx>

namespace velto {
namespace internal {

//! Writes X3D MultiTextureTransform nodes (not registered with the mapper): the transforms in list order.
class VELTO_EXPORT X3DXml_MultiTextureTransformDriver : public X3DXml_WMDriver
{
public:
    //! X3DTexturing_MultiTextureTransform.
    static const opencascade::handle<Standard_Type>& GetSourceType();

    static const char* GetElementName() { return "MultiTextureTransform"; }

    const opencascade::handle<Standard_Type>& SourceType() const override { return GetSourceType(); }

    const char* ElementName() const override { return GetElementName(); }

    void Paste (const opencascade::handle<X3DCore_X3DNode>& theNode,
                X3DXml_Persistent&                         theOut,
                X3DXml_WMapper*                            theMapper) const override;

    DEFINE_STANDARD_RTTIEXT (X3DXml_MultiTextureTransformDriver, X3DXml_WMDriver)
};

} // namespace internal
} // namespace velto

#endif
