#ifndef _JTE_BaseNodeElement_HeaderFile
#define _JTE_BaseNodeElement_HeaderFile

#include <JTBase_Units.hxx>
#include <JTDS_LSGGraphElementVisitor.hxx>
#include <JTE_GraphElement.hxx>

namespace velto {
namespace internal {

class JTDS_LSG;

//! A node of the scene graph: flags and the attributes it carries.
class VELTO_EXPORT JTE_BaseNodeElement : public JTE_GraphElement
{
public:
    JTE_BaseNodeElement() {}
    explicit JTE_BaseNodeElement (int theObjectId) : JTE_GraphElement (theObjectId) {}

    static const JTBase_GUID& GetTypeId();
    const JTBase_GUID&        TypeId() const override { return GetTypeId(); }
    int BaseType() const override { return 0; }

    //! True when a resolved attribute has the type.
    bool HasAttribute (const JTBase_GUID& theType) const;

    //! The units this node's subtree is in; see the overrides.
    virtual bool FindUnits (const JTDS_LSG* theLSG, JTBase_Units& theUnits) const;

    void ResolveReferences (const std::shared_ptr<JTBase_Model>& theModel) override;
    void ClearReferences() override;

    //! The visit of the node and of what lies below it, walked on a stack of
    //! its own (however deep the file nests its nodes): for each node its
    //! VisitEnter, then, when that said yes, the elements of its steps in
    //! order, then its VisitLeave. A step onto a node the walk guard refuses
    //! leaves that node out.
    void Accept (JTDS_LSGGraphElementVisitor& theVisitor) const final;

    //! The Accept of each resolved attribute, in order.
    void AcceptAttributes (JTDS_LSGGraphElementVisitor& theVisitor) const;

    //! The Accept of each resolved child (none for a node without children).
    virtual void AcceptChildren (JTDS_LSGGraphElementVisitor&) const {}

    //! The theIndex-th element the visit walks after VisitEnter (null for a
    //! reference that resolves to none); false past the last. Here: the
    //! attributes.
    virtual bool Step (size_t theIndex, const JTE_GraphElement*& theElement) const;

protected:
    //! The visitor's VisitEnter for the node's kind (false: its steps are left
    //! out). A node of no kind the visitor knows walks its attributes without
    //! a VisitEnter.
    virtual bool VisitEnterAs (JTDS_LSGGraphElementVisitor&) const { return true; }

    //! The visitor's VisitLeave for the node's kind.
    virtual void VisitLeaveAs (JTDS_LSGGraphElementVisitor&) const {}

    //! Step over the attributes alone.
    bool AttributeStep (size_t theIndex, const JTE_GraphElement*& theElement) const;

public:

    DEFINE_STANDARD_RTTIEXT (JTE_BaseNodeElement, JTE_GraphElement)

public:
    unsigned int       NodeFlags = 0;
    JTBase_ElementRefs Attributes;
};

} // namespace internal
} // namespace velto

#endif
