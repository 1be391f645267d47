#ifndef _ModelData_PMIGraphicalElement_HeaderFile
#define _ModelData_PMIGraphicalElement_HeaderFile

#include <ModelData_BaseObject.hxx>
#include <ModelData_PMIGraphicalElementComponent.hxx>

#include <cstddef>

namespace velto {

class ModelData_PMIGraphicalElementComponentVisitor;
class ModelData_PMIPlane;

namespace internal {
class ModelData_PMIGraphicalElementImpl;
}

//! What is drawn for a PMI item: an ordered list of outline, text and
//! triangle components, lying on one annotation plane.
class VELTO_EXPORT ModelData_PMIGraphicalElement : public ModelData_BaseObject
{
public:
    //! The components in order. It refers to the element's storage: the
    //! element must not change while the iterator is in use.
    class VELTO_EXPORT ComponentIterator
    {
    public:
        explicit ComponentIterator (const ModelData_PMIGraphicalElement& theElement);

        bool HasNext() const { return myCurrent != myEnd; }

        //! The next component; only valid while HasNext() is true.
        const ModelData_PMIGraphicalElementComponent& Next() { return *myCurrent++; }

    private:
        const ModelData_PMIGraphicalElementComponent* myCurrent;
        const ModelData_PMIGraphicalElementComponent* myEnd;
    };

    //! A null handle.
    ModelData_PMIGraphicalElement() {}

    //! A new element without components and without a plane.
    explicit ModelData_PMIGraphicalElement (ModelData_BaseObject::initialized);

    explicit ModelData_PMIGraphicalElement (internal::ModelData_PMIGraphicalElementImpl* theImpl);

    //! Appends the component (duplicates allowed), first creating the element
    //! on a null handle; a null component is ignored.
    void AddComponent (const ModelData_PMIGraphicalElementComponent& theComponent);

    //! 0 for a null handle.
    size_t NumberOfComponents() const;

    //! True for a null handle or an element without components.
    bool IsEmpty() const;

    //! Visits each component in order. The element must not be null.
    void Accept (ModelData_PMIGraphicalElementComponentVisitor& theVisitor) const;

    //! Moves the element onto the plane: it leaves its former plane's list and
    //! joins the new one's. A null plane is ignored; the element is created on
    //! a null handle.
    void SetPlane (const ModelData_PMIPlane& thePlane);

    //! The plane the element lies on; null when there is none or the plane
    //! is gone.
    ModelData_PMIPlane Plane() const;

    static int GetTypeId();
};

} // namespace velto

#endif
