#ifndef _ModelData_PMISavedView_HeaderFile
#define _ModelData_PMISavedView_HeaderFile

#include <Base_Handle.hxx>
#include <Base_UTF16String.hxx>
#include <ModelData_BaseObject.hxx>
#include <ModelData_PMICamera.hxx>
#include <ModelData_PMIGraphicalElement.hxx>

#include <cstdint>

namespace velto {

namespace internal {
class ModelData_PMISavedViewImpl;
}

//! A named viewpoint on a part with the PMI graphical elements shown from it.
class VELTO_EXPORT ModelData_PMISavedView : public ModelData_BaseObject
{
public:
    //! The view's elements in order, as positions taken when the iterator is
    //! made: the view must not change while it is used.
    class VELTO_EXPORT GraphicalElementIterator
    {
    public:
        explicit GraphicalElementIterator (const ModelData_PMISavedView& theView);

        bool HasNext() const;

        //! The next element; only valid while HasNext() is true.
        ModelData_PMIGraphicalElement&       Next();
        const ModelData_PMIGraphicalElement& Next() const;

    private:
        internal::Base_Handle myImpl;
    };

    //! A null handle.
    ModelData_PMISavedView() {}

    //! A new view with a new camera of zero values and no element.
    explicit ModelData_PMISavedView (ModelData_BaseObject::initialized);

    //! A new view sharing the camera (a null camera is kept as null).
    explicit ModelData_PMISavedView (const ModelData_PMICamera& theCamera);
    ModelData_PMISavedView (const ModelData_PMICamera& theCamera, const Base_UTF16String& theName);

    explicit ModelData_PMISavedView (internal::ModelData_PMISavedViewImpl* theImpl);

    //! The camera (shared); a null camera for a null view.
    ModelData_PMICamera Camera() const;

    //! Shares the camera; a null camera is ignored. A null view first gets a
    //! new view with a default camera.
    void SetCamera (const ModelData_PMICamera& theCamera);

    //! 0 for a null view.
    uint64_t NumberOfGraphicalElements() const;

    //! Appends the element unless this very object is listed; a null element
    //! is ignored. A null view first gets a new view with a default camera.
    void AddGraphicalElement (const ModelData_PMIGraphicalElement& theElement);

    static int GetTypeId();
};

} // namespace velto

#endif
