/*
 * Declares the polyline flavour of the shared point and polyline LOD; it adds no data, only a type
 * of its own.
 */
#ifndef _JTE_PolylineSetShapeLODElement_HeaderFile
#define _JTE_PolylineSetShapeLODElement_HeaderFile

#include <JTE_PointAndPolylineSetShapeLODElement.hxx>

namespace velto {
namespace internal {

//! A shape LOD of polylines.
class VELTO_EXPORT JTE_PolylineSetShapeLODElement : public JTE_PointAndPolylineSetShapeLODElement
{
public:
    JTE_PolylineSetShapeLODElement() {}
    explicit JTE_PolylineSetShapeLODElement (int theObjectId) : JTE_PointAndPolylineSetShapeLODElement (theObjectId) {}

    static const JTBase_GUID& GetTypeId();
    // The GUID is what separates this class from the point set LOD, which has the same base and
    // fields.
    const JTBase_GUID&        TypeId() const override { return GetTypeId(); }

    DEFINE_STANDARD_RTTIEXT (JTE_PolylineSetShapeLODElement, JTE_PointAndPolylineSetShapeLODElement)
};

} // namespace internal
} // namespace velto

#endif
