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

    void ResolveReferences (const std::shared_ptr<JTBase_Model>& theModel) override;
    void ClearReferences() override;
    void Accept (JTDS_LSGGraphElementVisitor& theVisitor) const override;

    DEFINE_STANDARD_RTTIEXT (JTE_GroupNodeElement, JTE_BaseNodeElement)

public:
    JTBase_ElementRefs Children;
};

} // namespace internal
} // namespace velto

#endif
