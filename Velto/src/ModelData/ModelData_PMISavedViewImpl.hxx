#ifndef _ModelData_PMISavedViewImpl_HeaderFile
#define _ModelData_PMISavedViewImpl_HeaderFile

#include <Base_Allocator.hxx>
#include <ModelData_BaseObjectImpl.hxx>
#include <ModelData_PMICamera.hxx>
#include <ModelData_PMIGraphicalElement.hxx>

#include <vector>

namespace velto {
namespace internal {

class VELTO_EXPORT ModelData_PMISavedViewImpl : public ModelData_BaseObjectImpl
{
public:
    typedef std::vector<ModelData_PMIGraphicalElement, Base_Allocator<ModelData_PMIGraphicalElement> >
        ElementVector;

    explicit ModelData_PMISavedViewImpl (const ModelData_PMICamera& theCamera) : myCamera (theCamera) {}

    static int GetTypeId();

    int                  TypeId() const override;
    ModelData_BaseObject Construct() override;

    //! Appends the element unless this very object is listed already.
    void AddGraphicalElement (const ModelData_PMIGraphicalElement& theElement);

    //! Removes this very object, keeping the order of the others.
    void RemoveGraphicalElement (const ModelData_PMIGraphicalElement& theElement);

public:
    ModelData_PMICamera myCamera;
    ElementVector       myElements;
};

} // namespace internal
} // namespace velto

#endif
