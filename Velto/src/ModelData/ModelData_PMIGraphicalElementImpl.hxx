#ifndef _ModelData_PMIGraphicalElementImpl_HeaderFile
#define _ModelData_PMIGraphicalElementImpl_HeaderFile

#include <Base_Allocator.hxx>
#include <ModelData_BaseObjectImpl.hxx>
#include <ModelData_PMIGraphicalElementComponent.hxx>

#include <vector>

namespace velto {
namespace internal {

class ModelData_PMIPlaneImpl;

class VELTO_EXPORT ModelData_PMIGraphicalElementImpl : public ModelData_BaseObjectImpl
{
public:
    typedef std::vector<ModelData_PMIGraphicalElementComponent,
                        Base_Allocator<ModelData_PMIGraphicalElementComponent> >
        ComponentVector;

    ModelData_PMIGraphicalElementImpl() : myPlane (nullptr) {}

    static int GetTypeId();

    int                  TypeId() const override;
    ModelData_BaseObject Construct() override;

public:
    ComponentVector myComponents;

    //! The plane the element lies on. Not a reference: the plane owns its
    //! elements, and clears this pointer when it goes.
    ModelData_PMIPlaneImpl* myPlane;
};

} // namespace internal
} // namespace velto

#endif
