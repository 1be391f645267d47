#ifndef _ModelData_PMIOutlinedComponent_HeaderFile
#define _ModelData_PMIOutlinedComponent_HeaderFile

#include <ModelData_PMIGraphicalElementComponent.hxx>
#include <ModelData_PMIOutline.hxx>

namespace velto {

namespace internal {
class ModelData_PMIOutlinedComponentImpl;
}

//! A component drawn as an outline (shared).
class VELTO_EXPORT ModelData_PMIOutlinedComponent : public ModelData_PMIGraphicalElementComponent
{
public:
    //! A null component.
    ModelData_PMIOutlinedComponent() {}

    //! Stores the outline through SetOutline(): a null outline leaves a null
    //! component.
    explicit ModelData_PMIOutlinedComponent (const ModelData_PMIOutline& theOutline);

    explicit ModelData_PMIOutlinedComponent (const internal::ModelData_PMIOutlinedComponentImpl* theImpl);

    //! Shares the outline, first creating the component on a null handle; a
    //! null outline is ignored.
    void SetOutline (const ModelData_PMIOutline& theOutline);

    //! A null outline for a null component.
    ModelData_PMIOutline Outline() const;

    //! True when the component is not null and of this kind.
    static bool CompareType (const ModelData_PMIGraphicalElementComponent& theComponent);
};

} // namespace velto

#endif
