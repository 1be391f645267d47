#ifndef _ModelData_PMIIteratorTool_HeaderFile
#define _ModelData_PMIIteratorTool_HeaderFile

#include <Base_Handle.hxx>
#include <ModelData_IteratorImpl.hxx>

namespace velto {
namespace internal {

//! The PMI iterators over the model's iterator object: the positions of the
//! handles in one container, taken when the iterator is made.
class ModelData_PMIIteratorTool
{
public:
    template <typename Container>
    static void Start (Base_Handle& theIterator, const Container& theContainer)
    {
        ModelData_IteratorImpl* anImpl = new ModelData_IteratorImpl();
        theIterator.Reset (anImpl);
        for (const auto& anItem : theContainer) {
            anImpl->Append (anItem);
        }
    }

    static bool HasNext (const Base_Handle& theIterator)
    {
        return !theIterator.IsNull() && static_cast<ModelData_IteratorImpl*> (theIterator.get())->HasNext();
    }

    //! The stored handle, writable: the iterated containers hold them as such.
    template <typename T>
    static T& Next (const Base_Handle& theIterator)
    {
        return const_cast<T&> (static_cast<ModelData_IteratorImpl*> (theIterator.get())->Next<T>());
    }
};

} // namespace internal
} // namespace velto

#endif
