#ifndef _JTE_GroupNodeElement_HeaderFile
#define _JTE_GroupNodeElement_HeaderFile

#include <JTE_BaseNodeElement.hxx>

namespace velto {
namespace internal {

//! A node with children.
class VELTO_EXPORT JTE_GroupNodeElement : public JTE_BaseNodeElement
{
public:
    JTE_GroupNodeElement() {}
    explicit JTE_GroupNodeElement (int theObjectId) : JTE_BaseNodeElement (theObjectId) {}

    static const JTBase_GUID& GetTypeId();
    const JTBase_GUID&        TypeId() const override { return GetTypeId(); }
    int BaseType() const override { return 1; }

    //! True when a child reference equals theRef (same element, same id).
    bool Contains (const JTBase_ElementRef& theRef) const;

    //! The Accept of each resolved child, in order.
    void AcceptChildVisitor (JTDS_LSGGraphElementVisitor& theVisitor) const;
    void AcceptChildren (JTDS_LSGGraphElementVisitor& theVisitor) const override { AcceptChildVisitor (theVisitor); }

    //! The attributes, then the children.
    bool Step (size_t theIndex, const JTE_GraphElement*& theElement) const override;

    void ResolveReferences (const std::shared_ptr<JTBase_Model>& theModel) override;
    void ClearReferences() override;
    bool VisitEnterAs (JTDS_LSGGraphElementVisitor& theVisitor) const override { return theVisitor.VisitEnter (*this); }
    void VisitLeaveAs (JTDS_LSGGraphElementVisitor& theVisitor) const override { theVisitor.VisitLeave (*this); }

    DEFINE_STANDARD_RTTIEXT (JTE_GroupNodeElement, JTE_BaseNodeElement)

protected:
    //! Step over the children alone.
    bool ChildStep (size_t theIndex, const JTE_GraphElement*& theElement) const;

public:
    JTBase_ElementRefs Children;
};

} // namespace internal
} // namespace velto

#endif
