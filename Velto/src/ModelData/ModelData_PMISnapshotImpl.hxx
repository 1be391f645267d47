#ifndef _ModelData_PMISnapshotImpl_HeaderFile
#define _ModelData_PMISnapshotImpl_HeaderFile

#include <Base_Allocator.hxx>
#include <Base_HandledObject.hxx>
#include <ModelData_BaseObject.hxx>

#include <vector>

namespace velto {
namespace internal {

//! The positions of the handles of one container, taken when an iterator is
//! made, and a cursor. Only positions are copied, so the container must stay
//! alive and unchanged while the iterator is used.
class VELTO_EXPORT ModelData_PMISnapshotImpl : public Base_HandledObject
{
public:
    template <typename Container>
    explicit ModelData_PMISnapshotImpl (Container& theContainer) : myCursor (0)
    {
        myItems.reserve (theContainer.size());
        for (auto& anItem : theContainer) {
            myItems.push_back (&anItem);
        }
    }

    bool HasNext() const { return myCursor < myItems.size(); }

    ModelData_BaseObject& Next() { return *myItems[myCursor++]; }

private:
    std::vector<ModelData_BaseObject*, Base_Allocator<ModelData_BaseObject*> > myItems;
    size_t                                                                   myCursor;
};

} // namespace internal
} // namespace velto

#endif
