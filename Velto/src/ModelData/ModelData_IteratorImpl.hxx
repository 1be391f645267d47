#ifndef _ModelData_IteratorImpl_HeaderFile
#define _ModelData_IteratorImpl_HeaderFile

#include <Base_Allocator.hxx>
#include <Base_HandledObject.hxx>
#include <ModelData_BaseObject.hxx>

#include <stdexcept>
#include <vector>

namespace velto {
namespace internal {

//! The object behind the model's, parts' and layers' iterators: positions
//! of handles stored in the iterated container (not copies of them), so
//! the container must stay alive and unchanged while the iterator is used.
class VELTO_EXPORT ModelData_IteratorImpl : public Base_HandledObject
{
public:
    ModelData_IteratorImpl() : myCursor (0) {}

    void Append (const ModelData_BaseObject& theStored) { myPositions.push_back (&theStored); }

    bool HasNext() const { return myCursor < myPositions.size(); }

    //! The next stored handle, seen as T (the caller knows the kind);
    //! std::out_of_range past the end.
    template <typename T>
    const T& Next()
    {
        if (myCursor >= myPositions.size()) {
            throw std::out_of_range ("ModelData iterator: no more elements");
        }
        return static_cast<const T&> (*myPositions[myCursor++]);
    }

private:
    std::vector<const ModelData_BaseObject*, Base_Allocator<const ModelData_BaseObject*> > myPositions;
    size_t                                                                               myCursor;
};

} // namespace internal
} // namespace velto

#endif
