/*
 * Declares a LOD node that adds range limits and a centre to its base class and takes part in
 * graph visits.
 */
#ifndef _JTE_RangeLODNodeElement_HeaderFile
#define _JTE_RangeLODNodeElement_HeaderFile

#include <JTBase_Buffers.hxx>
#include <JTE_LODNodeElement.hxx>
#include <vector>

namespace velto {
namespace internal {

//! A level-of-detail group switched by distance ranges.
class VELTO_EXPORT JTE_RangeLODNodeElement : public JTE_LODNodeElement
{
public:
    JTE_RangeLODNodeElement() {}
    explicit JTE_RangeLODNodeElement (int theObjectId) : JTE_LODNodeElement (theObjectId) {}

    static const JTBase_GUID& GetTypeId();
    // Returns the static identifier through a virtual call, so code holding only a base reference
    // still gets this class's value.
    const JTBase_GUID&        TypeId() const override { return GetTypeId(); }
    int BaseType() const override { return 1; }

    // Here *this has the exact node type, so the visitor overload for this class is chosen at
    // compile time.
    bool VisitEnterAs (JTDS_LSGGraphElementVisitor& theVisitor) const override { return theVisitor.VisitEnter (*this); }
    void VisitLeaveAs (JTDS_LSGGraphElementVisitor& theVisitor) const override { theVisitor.VisitLeave (*this); }

    //! The children only.
    bool Step (size_t theIndex, const JTE_GraphElement*& theElement) const override;

    DEFINE_STANDARD_RTTIEXT (JTE_RangeLODNodeElement, JTE_LODNodeElement)

public:
    // Empty after either constructor, until filled from outside.
    std::vector<float> RangeLimits;
    XYZBuffer<float>   Center;
};

} // namespace internal
} // namespace velto

#endif
