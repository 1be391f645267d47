#ifndef _ModelData_RefPropertyProvider_HeaderFile
#define _ModelData_RefPropertyProvider_HeaderFile

#include <ModelData_PropertyTable.hxx>
#include <ModelData_SceneGraphElement.hxx>

namespace velto {

namespace internal {
class ModelData_SceneGraphElementImpl;
}

//! Base of property providers that compute values of one element. The
//! element is held without a reference: it must outlive every run (a
//! provider placed in the element's own table does).
class VELTO_EXPORT ModelData_RefPropertyProvider : public ModelData_PropertyTable::Provider
{
public:
    ModelData_RefPropertyProvider() : myElement (nullptr) {}
    explicit ModelData_RefPropertyProvider (const ModelData_SceneGraphElement& theElement);

    //! A new handle over the element, or a null one.
    ModelData_SceneGraphElement Ref() const;
    void SetRef (const ModelData_SceneGraphElement& theElement);

private:
    internal::ModelData_SceneGraphElementImpl* myElement;
};

} // namespace velto

#endif
