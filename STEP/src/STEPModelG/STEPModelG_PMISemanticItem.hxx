#ifndef _STEPModelG_PMISemanticItem_HeaderFile
#define _STEPModelG_PMISemanticItem_HeaderFile

#include <STEPSchema_BaseEntity.hxx>

#include <vector>

namespace velto {
namespace internal {

//! One semantic PMI item of a part: its main entity (a dimension, a
//! tolerance or a datum) first, then the entities attached to it.
class STEPModelG_PMISemanticItem
{
public:
    STEPModelG_PMISemanticItem() {}
    explicit STEPModelG_PMISemanticItem (const boost::intrusive_ptr<STEPSchema_BaseEntity>& theEntity) : myEntities (1, theEntity) {}

    //! The main entity; the item must not be empty.
    const boost::intrusive_ptr<STEPSchema_BaseEntity>& MainSemanticEntity() const { return myEntities.front(); }

    void SetMainSemanticEntity (const boost::intrusive_ptr<STEPSchema_BaseEntity>& theEntity)
    {
        if (myEntities.empty()) {
            myEntities.push_back (theEntity);
        } else {
            myEntities.front() = theEntity;
        }
    }

    std::vector<boost::intrusive_ptr<STEPSchema_BaseEntity>> myEntities;
};

} // namespace internal
} // namespace velto

#endif
