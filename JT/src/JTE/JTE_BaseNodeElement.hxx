#ifndef _JTE_BaseNodeElement_HeaderFile
#define _JTE_BaseNodeElement_HeaderFile

#include <JTBase_Units.hxx>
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

    //! Visits the attributes only.
    void Accept (JTDS_LSGGraphElementVisitor& theVisitor) const override;

    //! The Accept of each resolved attribute, in order.
    void AcceptAttributes (JTDS_LSGGraphElementVisitor& theVisitor) const;

    DEFINE_STANDARD_RTTIEXT (JTE_BaseNodeElement, JTE_GraphElement)

public:
    unsigned int       NodeFlags = 0;
    JTBase_ElementRefs Attributes;
};

} // namespace internal
} // namespace velto

#endif
