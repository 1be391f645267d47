#ifndef _ModelData_ImplTool_HeaderFile
#define _ModelData_ImplTool_HeaderFile

#include <ModelData_BaseObject.hxx>

namespace velto {
namespace internal {

class ModelData_BaseObjectImpl;

//! Access to the internals of model object handles, for the kit's own code.
class VELTO_EXPORT ModelData_ImplTool
{
public:
    //! Remembers the handle's implementation object (no reference added).
    explicit ModelData_ImplTool (const ModelData_BaseObject& theObject)
        : myImpl (theObject.Impl()) {}

    ModelData_BaseObjectImpl* Impl() const { return myImpl; }

    //! The implementation object seen as T (no check).
    template <typename T>
    T* Impl() const { return static_cast<T*> (myImpl); }

    //! The handle's implementation object seen as T (no check; null for a
    //! null handle).
    template <typename T>
    static T* ImplOf (const ModelData_BaseObject& theObject)
    {
        return static_cast<T*> (theObject.Impl());
    }

    //! Makes the handle refer to the given object: nothing when it already
    //! does; otherwise the old object is released and the new one gains a
    //! reference (null makes the handle null).
    static void SetImpl (ModelData_BaseObjectImpl* theImpl, ModelData_BaseObject& theObject);

    //! Makes theTarget refer to theSource's object.
    static void ShareImpl (const ModelData_BaseObject& theSource, ModelData_BaseObject& theTarget);

private:
    ModelData_BaseObjectImpl* myImpl;
};

} // namespace internal
} // namespace velto

#endif
