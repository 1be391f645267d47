/*
 * Stores the members of a layer in two hash-sorted trees, one for scene-graph elements and one for
 * subshapes, and keeps the elements' own layer lists in step. Each tree has a reader/writer lock,
 * and a further lock common to all layers guards the element side. Where both are needed, the
 * layer's lock is taken first and the common one second. Walking the trees in Accept() and
 * AppendElements() takes no lock.
 */
#include <ModelData_LayerImpl.hxx>

#include <Base_Handle.hxx>
#include <Base_ShapeHash.hxx>
#include <ModelData_BRepRepresentationImpl.hxx>
#include <ModelData_IteratorImpl.hxx>
#include <ModelData_SceneGraphElementImpl.hxx>
#include <ModelData_TypeIds.hxx>

#include <TopoDS_Shape.hxx>

#include <oneapi/tbb/spin_mutex.h>

#include <vector>

namespace velto {
namespace internal {

namespace {

//! Elements keep their layers in their attribute list, which has no lock of
//! its own; two layers that take in one element at the same moment must not
//! both write it, so element-side updates pass one at a time.
tbb::spin_mutex& ModelData_LayerImpl_MemberLock()
{
    // A function-local static is constructed once, on first use, even when threads race for it. It
    // is shared by all layers, unlike myElementLock, which guards the map of a single layer.
    static tbb::spin_mutex aLock;
    return aLock;
}

} // namespace

ModelData_LayerImpl::ModelData_LayerImpl()
    : myIsVisible (true)
{
}

ModelData_LayerImpl::~ModelData_LayerImpl()
{
    // Unlinking has to happen in the destructor body, while the maps still hold their handles;
    // otherwise members would go on listing a layer that is gone. The lock is taken anew for each
    // element, so other layers can get in between.
    for (const auto& anElement : myElements) {
        if (!anElement.second.IsNull()) {
            tbb::spin_mutex::scoped_lock aLock (ModelData_LayerImpl_MemberLock());
            anElement.second.Impl()->RemoveFromLayer (this);
        }
    }
    for (const auto& anItem : mySubshapes) {
        if (ModelData_BRepRepresentationImpl* aRep = anItem.second.second.Impl()) {
            aRep->RemoveFromLayer (anItem.second.first, this);
        }
    }
}

int ModelData_LayerImpl::GetTypeId()
{
    return ModelData_TypeIds::Layer;
}

int ModelData_LayerImpl::TypeId() const
{
    return GetTypeId();
}

ModelData_BaseObject ModelData_LayerImpl::Construct()
{
    return ModelData_Layer (this);
}

uint64_t ModelData_LayerImpl::ElementKey (const ModelData_SceneGraphElement& theElement)
{
    // The key comes from the implementation, not the handle, so two handles to one element give
    // one key and count as one member.
    return Base_HandleHash::Hash (theElement.Impl());
}

uint64_t ModelData_LayerImpl::SubshapeKey (const ModelData_Shape& theShape)
{
    // Shapes that IsSame() treats as equal must get equal keys, or FindUnlocked() would search the
    // wrong range.
    return static_cast<uint64_t> (Base_ShapeHashCode (static_cast<const TopoDS_Shape&> (theShape)));
}

void ModelData_LayerImpl::Add (const ModelData_SceneGraphElement& theElement)
{
    if (theElement.IsNull() || Find (theElement)) {
        return;
    }
    tbb::spin_rw_mutex::scoped_lock aLock (myElementLock, true);
    // Another thread may have added it between the check and the lock.
    const auto anInserted = myElements.emplace (ElementKey (theElement), theElement);
    // When the key is present already, emplace leaves the map as it was and the element is not
    // linked a second time.
    if (anInserted.second) {
        tbb::spin_mutex::scoped_lock aMemberLock (ModelData_LayerImpl_MemberLock());
        theElement.Impl()->AddToLayer (this);
    }
}

bool ModelData_LayerImpl::Remove (const ModelData_SceneGraphElement& theElement)
{
    if (theElement.IsNull()) {
        return false;
    }
    tbb::spin_rw_mutex::scoped_lock aLock (myElementLock, true);
    const bool isFound = myElements.erase (ElementKey (theElement)) > 0;
    // Same lock order as in Add(); reversing it in one of the two could leave two threads waiting
    // for each other. The element is told to drop this layer even if the map did not hold it.
    tbb::spin_mutex::scoped_lock aMemberLock (ModelData_LayerImpl_MemberLock());
    theElement.Impl()->RemoveFromLayer (this);
    return isFound;
}

bool ModelData_LayerImpl::Find (const ModelData_SceneGraphElement& theElement) const
{
    if (theElement.IsNull()) {
        return false;
    }
    tbb::spin_rw_mutex::scoped_lock aLock (myElementLock, false);
    // The lock ends with the return, so the answer may be outdated at once. That is why Add() lets
    // emplace decide.
    return myElements.find (ElementKey (theElement)) != myElements.end();
}

// The caller must hold mySubshapeLock. These locks are not recursive, so code that has the write
// lock has to use this method, as calling Find() would block forever.
ModelData_LayerImpl::SubshapeMap::const_iterator ModelData_LayerImpl::FindUnlocked (const ModelData_Shape& theShape) const
{
    const TopoDS_Shape& aShape = theShape;
    const auto aRange          = mySubshapes.equal_range (SubshapeKey (theShape));
    for (auto anIt = aRange.first; anIt != aRange.second; ++anIt) {
        // Different shapes can share a hash: with two of them under key 57, both are in the range
        // and this test picks the right one. IsSame() ignores orientation, so a reversed face
        // finds its forward twin.
        if (static_cast<const TopoDS_Shape&> (anIt->second.first).IsSame (aShape)) {
            return anIt;
        }
    }
    return mySubshapes.end();
}

ModelData_LayerImpl::SubshapeMap::const_iterator ModelData_LayerImpl::FindInShapes (const ModelData_Shape& theShape) const
{
    tbb::spin_rw_mutex::scoped_lock aLock (mySubshapeLock, false);
    // The iterator outlives the lock. Insertions leave it valid, but removing its item does not.
    return FindUnlocked (theShape);
}

bool ModelData_LayerImpl::Find (const ModelData_Shape& theShape) const
{
    if (theShape.IsNull()) {
        return false;
    }
    tbb::spin_rw_mutex::scoped_lock aLock (mySubshapeLock, false);
    return FindUnlocked (theShape) != mySubshapes.end();
}

void ModelData_LayerImpl::Add (const ModelData_Shape& theShape, const ModelData_BRepRepresentation& theRep)
{
    if (theShape.IsNull() || theRep.IsNull()) {
        return;
    }
    // A list of three distinct bodies ends up as four items: the bodies and then the list. A
    // nested list is expanded by the same recursion.
    if (theShape.Type() == ModelData_ST_BodyList) {
        // Children first, each under its own lock: locks are never nested.
        std::vector<ModelData_Shape> aChildren;
        for (ModelData_Shape::Iterator anIt (theShape); anIt.HasNext();) {
            aChildren.push_back (anIt.Next());
        }
        for (const ModelData_Shape& aChild : aChildren) {
            Add (aChild, theRep);
        }
    }
    if (Find (theShape)) {
        return;
    }
    tbb::spin_rw_mutex::scoped_lock aLock (mySubshapeLock, true);
    // Checked again because another thread may have added the shape after Find() released its read
    // lock; a multimap would accept the duplicate.
    if (FindUnlocked (theShape) == mySubshapes.end()) {
        mySubshapes.emplace (SubshapeKey (theShape), SubshapeItem (theShape, theRep));
    }
}

bool ModelData_LayerImpl::Remove (const ModelData_Shape& theShape)
{
    if (theShape.IsNull()) {
        return false;
    }
    tbb::spin_rw_mutex::scoped_lock aLock (mySubshapeLock, true);
    const auto anIt = FindUnlocked (theShape);
    if (anIt == mySubshapes.end()) {
        return false;
    }
    // Erases this one item, not its key, which other shapes may share. Removing a body list leaves
    // the bodies that were added with it.
    mySubshapes.erase (anIt);
    return true;
}

void ModelData_LayerImpl::Accept (ModelData_Layer::ItemVisitor& theVisitor) const
{
    // Keys run downwards: 9, 7, 4. A visitor may call Find(), as no lock is held, but must not add
    // or remove members during the walk.
    for (const auto& anElement : myElements) {
        theVisitor (anElement.second);
    }
    for (const auto& anItem : mySubshapes) {
        theVisitor (anItem.second.first, anItem.second.second);
    }
}

void ModelData_LayerImpl::AppendElements (ModelData_IteratorImpl& theIterator) const
{
    // Subshapes are not handed over, just the elements.
    for (const auto& anElement : myElements) {
        theIterator.Append (anElement.second);
    }
}

} // namespace internal
} // namespace velto
