#ifndef _JTE_PointAndPolylineSetShapeLODElement_HeaderFile
#define _JTE_PointAndPolylineSetShapeLODElement_HeaderFile

#include <JTE_VertexShapeLODElement.hxx>

namespace velto {
namespace internal {

//! What point set and polyline set LODs share.
class VELTO_EXPORT JTE_PointAndPolylineSetShapeLODElement : public JTE_VertexShapeLODElement
{
public:
    JTE_PointAndPolylineSetShapeLODElement() {}
    explicit JTE_PointAndPolylineSetShapeLODElement (int theObjectId) : JTE_VertexShapeLODElement (theObjectId) {}


    DEFINE_STANDARD_RTTIEXT (JTE_PointAndPolylineSetShapeLODElement, JTE_VertexShapeLODElement)
};

} // namespace internal
} // namespace velto

#endif
