#ifndef _ModelData_PMITriangulatedComponent_HeaderFile
#define _ModelData_PMITriangulatedComponent_HeaderFile

#include <ModelData_PMIGraphicalElementComponent.hxx>
#include <ModelData_IndexedTriangleSet.hxx>

namespace velto {

namespace internal {
class ModelData_PMITriangulatedComponentImpl;
}

//! A component drawn as a set of filled triangles (shared).
class VELTO_EXPORT ModelData_PMITriangulatedComponent : public ModelData_PMIGraphicalElementComponent
{
public:
    //! A null component.
    ModelData_PMITriangulatedComponent() {}

    //! Stores the triangle set through SetTriangleSet(): a null triangle set leaves a null
    //! component.
    explicit ModelData_PMITriangulatedComponent (const ModelData_IndexedTriangleSet& theTriangleSet);

    explicit ModelData_PMITriangulatedComponent (const internal::ModelData_PMITriangulatedComponentImpl* theImpl);

    //! Shares the triangle set, first creating the component on a null handle; a
    //! null triangle set is ignored.
    void SetTriangleSet (const ModelData_IndexedTriangleSet& theTriangleSet);

    //! A null triangle set for a null component.
    ModelData_IndexedTriangleSet TriangleSet() const;

    //! True when the component is not null and of this kind.
    static bool CompareType (const ModelData_PMIGraphicalElementComponent& theComponent);
};

} // namespace velto

#endif
