/*
 * Manages a saved view as a camera plus an ordered, duplicate-free list of graphical elements.
 * Read access through the public handle returns a null camera or a zero count when the handle is
 * null. Write access first makes sure an implementation exists, then changes it. The iterator
 * walks the implementation's own element list, so the list must stay unchanged during a walk.
 */
#include <ModelData_PMISavedView.hxx>

#include <ModelData_ImplTool.hxx>
#include <ModelData_PMISavedViewImpl.hxx>
#include <ModelData_PMIIteratorTool.hxx>
#include <ModelData_TypeIds.hxx>

#include <algorithm>

namespace velto {

namespace internal {

int ModelData_PMISavedViewImpl::GetTypeId()
{
    return ModelData_TypeIds::PMISavedView;
}

int ModelData_PMISavedViewImpl::TypeId() const
{
    return GetTypeId();
}

// The base handle returned still refers to this object, so no view data is duplicated.
ModelData_BaseObject ModelData_PMISavedViewImpl::Construct()
{
    ModelData_PMISavedView aHandle (this);
    return aHandle;
}

// Searches the whole list before appending, so the first position of an element is kept: adding A,
// B, A gives A, B.
void ModelData_PMISavedViewImpl::AddGraphicalElement (const ModelData_PMIGraphicalElement& theElement)
{
    if (std::find (myElements.begin(), myElements.end(), theElement) == myElements.end()) {
        myElements.push_back (theElement);
    }
}

void ModelData_PMISavedViewImpl::RemoveGraphicalElement (const ModelData_PMIGraphicalElement& theElement)
{
    const ElementVector::iterator aFound = std::find (myElements.begin(), myElements.end(), theElement);
    // An element that is not listed leaves the view unchanged.
    if (aFound != myElements.end()) {
        myElements.erase (aFound);
    }
}

} // namespace internal

namespace {

// Does no null test of its own; callers check the handle or create the implementation first.
internal::ModelData_PMISavedViewImpl* PMISavedView_Impl (const ModelData_PMISavedView& theView)
{
    return internal::ModelData_ImplTool::ImplOf<internal::ModelData_PMISavedViewImpl> (theView);
}

// Takes the handle by non-const reference because a null one is given a new implementation in
// place, so the caller's own handle becomes the new view.
internal::ModelData_PMISavedViewImpl* PMISavedView_Writable (ModelData_PMISavedView& theView)
{
    if (theView.IsNull()) {
        internal::ModelData_ImplTool::SetImpl (
            new internal::ModelData_PMISavedViewImpl (ModelData_PMICamera (ModelData_BaseObject::initialized())),
            theView);
    }
    return PMISavedView_Impl (theView);
}


} // namespace

// For a null view there is no list to start on, and myImpl stays as default-constructed.
ModelData_PMISavedView::GraphicalElementIterator::GraphicalElementIterator (const ModelData_PMISavedView& theView)
{
    if (!theView.IsNull()) {
        internal::ModelData_PMIIteratorTool::Start (myImpl, PMISavedView_Impl (theView)->myElements);
    }
}

bool ModelData_PMISavedView::GraphicalElementIterator::HasNext() const
{
    return internal::ModelData_PMIIteratorTool::HasNext (myImpl);
}

ModelData_PMIGraphicalElement& ModelData_PMISavedView::GraphicalElementIterator::Next()
{
    return internal::ModelData_PMIIteratorTool::Next<ModelData_PMIGraphicalElement> (myImpl);
}

const ModelData_PMIGraphicalElement& ModelData_PMISavedView::GraphicalElementIterator::Next() const
{
    return internal::ModelData_PMIIteratorTool::Next<ModelData_PMIGraphicalElement> (myImpl);
}

// The camera is built with the initialized tag, because a default-constructed one would be null.
ModelData_PMISavedView::ModelData_PMISavedView (ModelData_BaseObject::initialized)
    : ModelData_BaseObject (
          new internal::ModelData_PMISavedViewImpl (ModelData_PMICamera (ModelData_BaseObject::initialized())))
{}

// Unlike SetCamera(), this does not filter a null camera, so Camera() can return null for a
// non-null view.
ModelData_PMISavedView::ModelData_PMISavedView (const ModelData_PMICamera& theCamera)
    : ModelData_BaseObject (new internal::ModelData_PMISavedViewImpl (theCamera))
{}

ModelData_PMISavedView::ModelData_PMISavedView (const ModelData_PMICamera& theCamera, const Base_UTF16String& theName)
    : ModelData_BaseObject (new internal::ModelData_PMISavedViewImpl (theCamera), theName)
{}

ModelData_PMISavedView::ModelData_PMISavedView (internal::ModelData_PMISavedViewImpl* theImpl)
    : ModelData_BaseObject (theImpl)
{}

ModelData_PMICamera ModelData_PMISavedView::Camera() const
{
    return IsNull() ? ModelData_PMICamera() : PMISavedView_Impl (*this)->myCamera;
}

void ModelData_PMISavedView::SetCamera (const ModelData_PMICamera& theCamera)
{
    // Tested before PMISavedView_Writable() is called, so a null camera does not create a view on
    // a null handle.
    if (!theCamera.IsNull()) {
        PMISavedView_Writable (*this)->myCamera = theCamera;
    }
}

uint64_t ModelData_PMISavedView::NumberOfGraphicalElements() const
{
    return IsNull() ? 0 : PMISavedView_Impl (*this)->myElements.size();
}

void ModelData_PMISavedView::AddGraphicalElement (const ModelData_PMIGraphicalElement& theElement)
{
    // Null elements are stopped here, since the implementation's method would store them. A null
    // view also stays null in that case.
    if (!theElement.IsNull()) {
        PMISavedView_Writable (*this)->AddGraphicalElement (theElement);
    }
}

// Must stay equal to the implementation's GetTypeId(), which returns the same constant.
int ModelData_PMISavedView::GetTypeId()
{
    return internal::ModelData_TypeIds::PMISavedView;
}

} // namespace velto
