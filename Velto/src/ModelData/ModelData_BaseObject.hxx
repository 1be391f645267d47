#ifndef _ModelData_BaseObject_HeaderFile
#define _ModelData_BaseObject_HeaderFile

#include <Base_Macro.hxx>
#include <Base_Handle.hxx>
#include <Base_UTF16String.hxx>

#include <cstddef>

namespace velto {

namespace internal {
class ModelData_BaseObjectImpl;
class ModelData_ImplTool;
}

//! Handle of every object the model hands out: elements, representations,
//! polygonal sets, layers, property tables, appearances, colours, textures,
//! PMI. It holds one counted reference to a polymorphic implementation object
//! and nothing else; derived public classes add no data, so a handle whose
//! type id has been checked may be viewed as a handle of the derived class.
//! Copies share the object; equality is identity of the object.
class VELTO_EXPORT ModelData_BaseObject
{
public:
    //! Tag of the constructors that create a new, empty object, e.g.
    //! ModelData_Part aPart ((ModelData_BaseObject::initialized()));
    struct initialized {};

    //! Refers to the given object (a null pointer gives a null handle).
    ModelData_BaseObject (const internal::ModelData_BaseObjectImpl* theImpl = nullptr);

    //! Refers to the given object and names it.
    ModelData_BaseObject (const internal::ModelData_BaseObjectImpl* theImpl,
                          const Base_UTF16String& theName);

    ModelData_BaseObject (const ModelData_BaseObject& theOther);
    ModelData_BaseObject (ModelData_BaseObject&& theOther) noexcept;
    ModelData_BaseObject& operator= (const ModelData_BaseObject& theOther);
    ModelData_BaseObject& operator= (ModelData_BaseObject&& theOther) noexcept;

    ~ModelData_BaseObject();

    //! Releases the reference and makes the handle null.
    void Nullify();

    bool IsNull() const { return myImpl.IsNull(); }

    //! The implementation object, no reference added.
    internal::ModelData_BaseObjectImpl* Impl() const;

    //! The class's type id. Throws Standard_NullObject on a null handle.
    int TypeId() const;

    //! The name; empty for a null handle or an unnamed object.
    Base_UTF16String Name() const;

    //! Sets the name (an empty name removes it); nothing on a null handle.
    void SetName (const Base_UTF16String& theName);

    bool operator== (const ModelData_BaseObject& theOther) const { return myImpl == theOther.myImpl; }
    bool operator!= (const ModelData_BaseObject& theOther) const { return myImpl != theOther.myImpl; }

protected:
    friend class internal::ModelData_ImplTool;

    internal::Base_Handle myImpl;
};

//! Hashes a handle by the identity of its object (never by content).
struct VELTO_EXPORT ModelData_BaseObjectHash
{
    size_t operator() (const ModelData_BaseObject& theObject) const;
};

} // namespace velto

#endif
