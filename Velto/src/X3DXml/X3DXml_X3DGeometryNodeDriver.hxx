#ifndef _X3DXml_X3DGeometryNodeDriver_HeaderFile
#define _X3DXml_X3DGeometryNodeDriver_HeaderFile

#include <X3DXml_WMDriver.hxx>

namespace velto {
namespace internal {

//! Writer base of the geometry nodes: what every node has.
class VELTO_EXPORT X3DXml_X3DGeometryNodeDriver : public X3DXml_WMDriver
{
public:
    void Paste (const opencascade::handle<X3DCore_X3DNode>& theNode,
                X3DXml_Persistent&                         theOut,
                X3DXml_WMapper*                            theMapper) const override;

    DEFINE_STANDARD_RTTIEXT (X3DXml_X3DGeometryNodeDriver, X3DXml_WMDriver)
};

} // namespace internal
} // namespace velto

#endif
