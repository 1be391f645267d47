#ifndef _ModelData_Assembly_HeaderFile
#define _ModelData_Assembly_HeaderFile

#include <ModelData_SceneGraphElement.hxx>

#include <cstddef>

namespace velto {

class ModelData_Instance;
class ModelData_Transformation;

namespace internal {
class ModelData_AssemblyImpl;
}

//! An ordered list of instances.
class VELTO_EXPORT ModelData_Assembly : public ModelData_SceneGraphElement
{
public:
    //! A null handle.
    ModelData_Assembly() {}

    //! A new empty assembly.
    explicit ModelData_Assembly (ModelData_BaseObject::initialized);

    //! A new empty assembly with that name.
    explicit ModelData_Assembly (const Base_UTF16String& theName);

    explicit ModelData_Assembly (internal::ModelData_AssemblyImpl* theImpl);

    //! 0 for a null handle.
    size_t NumberOfInstances() const;

    //! Appends the instance (shared); a null assembly handle gets a new
    //! assembly first. A null instance is ignored.
    void AddInstance (const ModelData_Instance& theInstance);

    //! Appends the element when it is an instance (the name is then
    //! ignored); otherwise a new instance of that name referencing it.
    //! Returns the stored instance.
    const ModelData_Instance& AddInstance (const ModelData_SceneGraphElement& theElement,
                                           const Base_UTF16String& theName = Base_UTF16String());

    //! As above with a transformation for the new instance (ignored, with
    //! the name, when the element is an instance).
    const ModelData_Instance& AddInstance (const ModelData_SceneGraphElement& theElement,
                                           const ModelData_Transformation& theTransformation,
                                           const Base_UTF16String& theName = Base_UTF16String());

    static int GetTypeId();

    internal::ModelData_AssemblyImpl* Impl() const;

private:
    internal::ModelData_AssemblyImpl* CreatedImpl();
};

} // namespace velto

#endif
