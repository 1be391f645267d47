#ifndef _X3DXml_X3DGroupingNodeDriver_HeaderFile
#define _X3DXml_X3DGroupingNodeDriver_HeaderFile

#include <X3DXml_WMDriver.hxx>

namespace velto {
namespace internal {

//! Writer base of the grouping nodes: the children in list order, each through the mapper.
class VELTO_EXPORT X3DXml_X3DGroupingNodeDriver : public X3DXml_WMDriver
{
public:
    void Paste (const opencascade::handle<X3DCore_X3DNode>& theNode,
                X3DXml_Persistent&                         theOut,
                X3DXml_WMapper*                            theMapper) const override;

    DEFINE_STANDARD_RTTIEXT (X3DXml_X3DGroupingNodeDriver, X3DXml_WMDriver)
};

} // namespace internal
} // namespace velto

#endif
