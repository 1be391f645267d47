#ifndef _ModelData_PMIGraphicalElementComponent_HeaderFile
#define _ModelData_PMIGraphicalElementComponent_HeaderFile

#include <Base_PublicObject.hxx>

namespace velto {

class ModelData_PMIGraphicalElementComponentVisitor;

namespace internal {
class ModelData_PMIGraphicalElementComponentImpl;
}

//! One piece of a PMI drawing: an outline, a text or a triangle set. Copies
//! share the component; a default-constructed component is null.
class VELTO_EXPORT ModelData_PMIGraphicalElementComponent : public Base_PublicObject
{
public:
    ModelData_PMIGraphicalElementComponent() {}

    explicit ModelData_PMIGraphicalElementComponent (const internal::ModelData_PMIGraphicalElementComponentImpl* theImpl);

    //! Calls the visitor's operation for the component's kind. The component
    //! must not be null (Standard_NullObject otherwise).
    void Accept (ModelData_PMIGraphicalElementComponentVisitor& theVisitor) const;
};

} // namespace velto

#endif
