#ifndef _JTE_MetaDataNodeElement_HeaderFile
#define _JTE_MetaDataNodeElement_HeaderFile

#include <JTE_GroupNodeElement.hxx>

namespace velto {
namespace internal {

//! A group carrying meta data.
class VELTO_EXPORT JTE_MetaDataNodeElement : public JTE_GroupNodeElement
{
public:
    JTE_MetaDataNodeElement() {}
    explicit JTE_MetaDataNodeElement (int theObjectId) : JTE_GroupNodeElement (theObjectId) {}

    static const JTBase_GUID& GetTypeId();
    const JTBase_GUID&        TypeId() const override { return GetTypeId(); }
    int BaseType() const override { return 1; }

    bool VisitEnterAs (JTDS_LSGGraphElementVisitor& theVisitor) const override { return theVisitor.VisitEnter (*this); }
    void VisitLeaveAs (JTDS_LSGGraphElementVisitor& theVisitor) const override { theVisitor.VisitLeave (*this); }

    //! Its own units when they are known, else the first child's that are.
    bool FindUnits (const JTDS_LSG* theLSG, JTBase_Units& theUnits) const override;

    DEFINE_STANDARD_RTTIEXT (JTE_MetaDataNodeElement, JTE_GroupNodeElement)
};

} // namespace internal
} // namespace velto

#endif
