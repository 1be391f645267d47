/*
 * Declares a polyline node that reuses the point set node, including its area factor, and replaces
 * its type identity and visitor calls.
 */
#ifndef _JTE_PolylineSetShapeNodeElement_HeaderFile
#define _JTE_PolylineSetShapeNodeElement_HeaderFile

#include <JTE_PointSetShapeNodeElement.hxx>

namespace velto {
namespace internal {

//! A shape node of polylines.
class VELTO_EXPORT JTE_PolylineSetShapeNodeElement : public JTE_PointSetShapeNodeElement
{
public:
    JTE_PolylineSetShapeNodeElement() {}
    explicit JTE_PolylineSetShapeNodeElement (int theObjectId) : JTE_PointSetShapeNodeElement (theObjectId) {}

    static const JTBase_GUID& GetTypeId();
    const JTBase_GUID&        TypeId() const override { return GetTypeId(); }
    int BaseType() const override { return 2; }

    // Both visit methods are repeated here because the inherited ones would present the node to
    // the visitor as a JTE_PointSetShapeNodeElement.
    bool VisitEnterAs (JTDS_LSGGraphElementVisitor& theVisitor) const override { return theVisitor.VisitEnter (*this); }
    void VisitLeaveAs (JTDS_LSGGraphElementVisitor& theVisitor) const override { theVisitor.VisitLeave (*this); }

    DEFINE_STANDARD_RTTIEXT (JTE_PolylineSetShapeNodeElement, JTE_PointSetShapeNodeElement)
};

} // namespace internal
} // namespace velto

#endif
