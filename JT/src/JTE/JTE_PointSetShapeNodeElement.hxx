/*
 * Declares a vertex shape node for points, which adds an area factor to its base. A visitor is
 * called on entering and on leaving the node, both times with the concrete type.
 */
#ifndef _JTE_PointSetShapeNodeElement_HeaderFile
#define _JTE_PointSetShapeNodeElement_HeaderFile

#include <JTE_VertexShapeNodeElement.hxx>

namespace velto {
namespace internal {

//! A shape node of points.
class VELTO_EXPORT JTE_PointSetShapeNodeElement : public JTE_VertexShapeNodeElement
{
public:
    JTE_PointSetShapeNodeElement() {}
    explicit JTE_PointSetShapeNodeElement (int theObjectId) : JTE_VertexShapeNodeElement (theObjectId) {}

    static const JTBase_GUID& GetTypeId();
    const JTBase_GUID&        TypeId() const override { return GetTypeId(); }
    int BaseType() const override { return 2; }

    // The visitor's bool result is passed back unchanged, so the caller sees the visitor's own
    // answer.
    bool VisitEnterAs (JTDS_LSGGraphElementVisitor& theVisitor) const override { return theVisitor.VisitEnter (*this); }
    void VisitLeaveAs (JTDS_LSGGraphElementVisitor& theVisitor) const override { theVisitor.VisitLeave (*this); }

    DEFINE_STANDARD_RTTIEXT (JTE_PointSetShapeNodeElement, JTE_VertexShapeNodeElement)

public:
    // Starts at 1, not 0, with either constructor.
    float AreaFactor = 1.f;
};

} // namespace internal
} // namespace velto

#endif
