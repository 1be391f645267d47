/*
 * Declares the partition node, a group node that adds a file name, two boxes, an area and three
 * count pairs as plain public data. The constructors leave the numbers at zero, and no method
 * declared here derives them from the children, so whoever changes the graph has to update them.
 */
#ifndef _JTE_PartitionNodeElement_HeaderFile
#define _JTE_PartitionNodeElement_HeaderFile

#include <JTBase_Buffers.hxx>
#include <JTE_GroupNodeElement.hxx>
#include <TCollection_ExtendedString.hxx>

namespace velto {
namespace internal {

//! The root of a file's graph: the file name, boxes, area and counts.
class VELTO_EXPORT JTE_PartitionNodeElement : public JTE_GroupNodeElement
{
public:
    JTE_PartitionNodeElement() {}
    explicit JTE_PartitionNodeElement (int theObjectId) : JTE_GroupNodeElement (theObjectId) {}

    static const JTBase_GUID& GetTypeId();
    const JTBase_GUID&        TypeId() const override { return GetTypeId(); }
    int BaseType() const override { return 1; }

    // Passing *this from inside this class selects the visitor's overload by the static type; the
    // bool handed back is the visitor's own.
    bool VisitEnterAs (JTDS_LSGGraphElementVisitor& theVisitor) const override { return theVisitor.VisitEnter (*this); }
    void VisitLeaveAs (JTDS_LSGGraphElementVisitor& theVisitor) const override { theVisitor.VisitLeave (*this); }

    //! Its own units property, replaced by the first child's answer.
    bool FindUnits (const JTDS_LSG* theLSG, JTBase_Units& theUnits) const override;

    DEFINE_STANDARD_RTTIEXT (JTE_PartitionNodeElement, JTE_GroupNodeElement)

public:
    int                        PartitionFlags = 0;
    TCollection_ExtendedString FileName;
    BBoxF32                    TransformedBox;
    float                      Area = 0.f;
    int                        VertexCountRange[2]  = {0, 0};
    int                        NodeCountRange[2]    = {0, 0};
    int                        PolygonCountRange[2] = {0, 0};
    BBoxF32                    UntransformedBox;
};

} // namespace internal
} // namespace velto

#endif
