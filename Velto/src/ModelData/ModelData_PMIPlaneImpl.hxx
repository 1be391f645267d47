#ifndef _ModelData_PMIPlaneImpl_HeaderFile
#define _ModelData_PMIPlaneImpl_HeaderFile

#include <Base_Allocator.hxx>
#include <ModelData_BaseObjectImpl.hxx>
#include <ModelData_PMIGraphicalElement.hxx>
#include <ModelData_Plane.hxx>

#include <vector>

namespace velto {
namespace internal {

class VELTO_EXPORT ModelData_PMIPlaneImpl : public ModelData_BaseObjectImpl
{
public:
    typedef std::vector<ModelData_PMIGraphicalElement, Base_Allocator<ModelData_PMIGraphicalElement> >
        ElementVector;

    explicit ModelData_PMIPlaneImpl (const ModelData_Plane& thePlane) : myPlane (thePlane) {}

    //! Clears the plane pointer of every element still listed.
    ~ModelData_PMIPlaneImpl() override;

    static int GetTypeId();

    int                  TypeId() const override;
    ModelData_BaseObject Construct() override;

    //! Appends the element unless this very object is listed already.
    void AddGraphicalElement (const ModelData_PMIGraphicalElement& theElement);

    //! Removes this very object, keeping the order of the others.
    void RemoveGraphicalElement (const ModelData_PMIGraphicalElement& theElement);

    const ModelData_Plane& Plane() const { return myPlane; }
    const ElementVector&   GraphicalElements() const { return myElements; }

private:
    ModelData_Plane myPlane;
    ElementVector   myElements;
};

} // namespace internal
} // namespace velto

#endif
