#ifndef _JTE_InstanceNodeElement_HeaderFile
#define _JTE_InstanceNodeElement_HeaderFile

#include <JTE_BaseNodeElement.hxx>

namespace velto {
namespace internal {

//! A node that places one other node.
class VELTO_EXPORT JTE_InstanceNodeElement : public JTE_BaseNodeElement
{
public:
    JTE_InstanceNodeElement() {}
    explicit JTE_InstanceNodeElement (int theObjectId) : JTE_BaseNodeElement (theObjectId) {}

    static const JTBase_GUID& GetTypeId();
    const JTBase_GUID&        TypeId() const override { return GetTypeId(); }
    int BaseType() const override { return 0; }

    void ResolveReferences (const std::shared_ptr<JTBase_Model>& theModel) override;
    void ClearReferences() override;
    bool VisitEnterAs (JTDS_LSGGraphElementVisitor& theVisitor) const override { return theVisitor.VisitEnter (*this); }
    void VisitLeaveAs (JTDS_LSGGraphElementVisitor& theVisitor) const override { theVisitor.VisitLeave (*this); }

    //! The child, then the attributes.
    bool Step (size_t theIndex, const JTE_GraphElement*& theElement) const override;

    //! Its own units property, replaced by what its child finds.
    bool FindUnits (const JTDS_LSG* theLSG, JTBase_Units& theUnits) const override;

    DEFINE_STANDARD_RTTIEXT (JTE_InstanceNodeElement, JTE_BaseNodeElement)

public:
    JTBase_ElementRef Child;
};

} // namespace internal
} // namespace velto

#endif
