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

    //! Visits the attributes only.
    void Accept (JTDS_LSGGraphElementVisitor& theVisitor) const override;

    //! The Accept of each resolved attribute, in order.
    void AcceptAttributes (JTDS_LSGGraphElementVisitor& theVisitor) const;

    //! The Accept of each resolved child (none for a node without children).
    virtual void AcceptChildren (JTDS_LSGGraphElementVisitor&) const {}

protected:
    //! The visit of a node of kind T: VisitEnter, then (when it said yes)
    //! the attributes, unless left out, and the children; VisitLeave always.
    template <typename T>
    void AcceptAs (JTDS_LSGGraphElementVisitor& theVisitor, const T& theSelf, bool theWithAttributes = true) const
    {
        WalkGuard aGuard (this);
        if (!aGuard.IsAllowed()) {
            return;
        }
        if (theVisitor.VisitEnter (theSelf)) {
            if (theWithAttributes) {
                AcceptAttributes (theVisitor);
            }
            AcceptChildren (theVisitor);
        }
        theVisitor.VisitLeave (theSelf);
    }

public:

    DEFINE_STANDARD_RTTIEXT (JTE_BaseNodeElement, JTE_GraphElement)

public:
    unsigned int       NodeFlags = 0;
    JTBase_ElementRefs Attributes;
};

} // namespace internal
} // namespace velto

#endif
