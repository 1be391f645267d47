/*
 * Declares a shape node that adds no data to its base and only tells others what it is, through
 * its GUID, its base type number and the visitor overload it selects.
 */
#ifndef _JTE_TriStripSetShapeNodeElement_HeaderFile
#define _JTE_TriStripSetShapeNodeElement_HeaderFile

#include <JTE_VertexShapeNodeElement.hxx>

namespace velto {
namespace internal {

//! A shape node of triangle strips.
class VELTO_EXPORT JTE_TriStripSetShapeNodeElement : public JTE_VertexShapeNodeElement
{
public:
    JTE_TriStripSetShapeNodeElement() {}
    explicit JTE_TriStripSetShapeNodeElement (int theObjectId) : JTE_VertexShapeNodeElement (theObjectId) {}

    static const JTBase_GUID& GetTypeId();
    const JTBase_GUID&        TypeId() const override { return GetTypeId(); }
    int BaseType() const override { return 2; }

    // Must be overridden here: *this has this class's static type, which is what picks the
    // matching visitor overload.
    bool VisitEnterAs (JTDS_LSGGraphElementVisitor& theVisitor) const override { return theVisitor.VisitEnter (*this); }
    void VisitLeaveAs (JTDS_LSGGraphElementVisitor& theVisitor) const override { theVisitor.VisitLeave (*this); }

    DEFINE_STANDARD_RTTIEXT (JTE_TriStripSetShapeNodeElement, JTE_VertexShapeNodeElement)
};

} // namespace internal
} // namespace velto

#endif
