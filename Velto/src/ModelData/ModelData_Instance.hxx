#ifndef _ModelData_Instance_HeaderFile
#define _ModelData_Instance_HeaderFile

#include <ModelData_SceneGraphElement.hxx>

namespace velto {

class ModelData_Transformation;

namespace internal {
class ModelData_InstanceImpl;
}

//! Places one referenced element (a part or an assembly) with an optional
//! transformation.
class VELTO_EXPORT ModelData_Instance : public ModelData_SceneGraphElement
{
public:
    //! A null handle.
    ModelData_Instance() {}

    //! A new instance without reference and transformation.
    explicit ModelData_Instance (ModelData_BaseObject::initialized);

    //! A new named instance without reference.
    explicit ModelData_Instance (const Base_UTF16String& theName);

    //! A new named instance referencing the element (when not null).
    ModelData_Instance (const ModelData_SceneGraphElement& theElement,
                        const Base_UTF16String& theName);

    //! As above, with the transformation always stored (even the identity).
    ModelData_Instance (const ModelData_SceneGraphElement& theElement,
                        const ModelData_Transformation& theTransformation,
                        const Base_UTF16String& theName = Base_UTF16String());

    explicit ModelData_Instance (internal::ModelData_InstanceImpl* theImpl);

    //! The referenced element; null for a null instance or none.
    ModelData_SceneGraphElement Reference() const;

    //! Sets the reference; an instance given here is replaced by its own
    //! reference; a null element clears it. A null handle gets a new
    //! instance first (except when clearing).
    void SetReference (const ModelData_SceneGraphElement& theElement);

    //! Stores a copy of the transformation; a null handle gets a new
    //! instance first.
    void SetTransformation (const ModelData_Transformation& theTransformation);

    bool HasTransformation() const;

    //! The transformation; when none is stored the identity is stored first.
    //! Throws Standard_NullObject on a null handle.
    const ModelData_Transformation& Transformation() const;

    static int GetTypeId();

    internal::ModelData_InstanceImpl* Impl() const;

private:
    internal::ModelData_InstanceImpl* CreatedImpl();
};

} // namespace velto

#endif
