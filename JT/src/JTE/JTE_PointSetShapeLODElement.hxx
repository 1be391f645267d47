/*
 * Declares the point flavour of the shared point and polyline LOD; it adds no data, only a type of
 * its own.
 */
#ifndef _JTE_PointSetShapeLODElement_HeaderFile
#define _JTE_PointSetShapeLODElement_HeaderFile

#include <JTE_PointAndPolylineSetShapeLODElement.hxx>

namespace velto {
namespace internal {

//! A shape LOD of points.
class VELTO_EXPORT JTE_PointSetShapeLODElement : public JTE_PointAndPolylineSetShapeLODElement
{
public:
    JTE_PointSetShapeLODElement() {}
    explicit JTE_PointSetShapeLODElement (int theObjectId) : JTE_PointAndPolylineSetShapeLODElement (theObjectId) {}

    static const JTBase_GUID& GetTypeId();
    // Overrides the base so that an object held by base reference still reports the point set
    // GUID.
    const JTBase_GUID&        TypeId() const override { return GetTypeId(); }

    DEFINE_STANDARD_RTTIEXT (JTE_PointSetShapeLODElement, JTE_PointAndPolylineSetShapeLODElement)
};

} // namespace internal
} // namespace velto

#endif
