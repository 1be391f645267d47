#ifndef _ModelPrs_OCCSceneEventImpl_HeaderFile
#define _ModelPrs_OCCSceneEventImpl_HeaderFile

#include <ModelPrs_Event.hxx>

namespace velto {
namespace internal {

//! A list of scene data records carried to the back-end's thread; it keeps
//! the node data alive until the item has been applied.
template <typename L>
class ModelPrs_OCCSceneEventImpl : public ModelPrs_EventImpl
{
public:
    explicit ModelPrs_OCCSceneEventImpl (const L& theList) : myList (theList) {}

    const L& List() const { return myList; }

private:
    L myList;
};

} // namespace internal
} // namespace velto

#endif
