#ifndef _ModelData_PMIPoly2dOutline_HeaderFile
#define _ModelData_PMIPoly2dOutline_HeaderFile

#include <ModelData_PolyLine2dSet.hxx>
#include <ModelData_PMIOutline.hxx>

namespace velto {

namespace internal {
class ModelData_PMIPoly2dOutlineImpl;
}

//! An outline of 2D polylines in the coordinates of the annotation plane (the set is shared).
class VELTO_EXPORT ModelData_PMIPoly2dOutline : public ModelData_PMIOutline
{
public:
    //! A null outline.
    ModelData_PMIPoly2dOutline() {}

    //! Stores the set through SetLineSet(): a null set leaves a null outline.
    explicit ModelData_PMIPoly2dOutline (const ModelData_PolyLine2dSet& theLineSet);

    explicit ModelData_PMIPoly2dOutline (const internal::ModelData_PMIPoly2dOutlineImpl* theImpl);

    //! Shares the set, first creating the outline on a null handle; a null
    //! set is ignored.
    void SetLineSet (const ModelData_PolyLine2dSet& theLineSet);

    //! The set; a null set for a null outline.
    ModelData_PolyLine2dSet LineSet() const;

    //! True when the outline is not null and of this kind.
    static bool CompareType (const ModelData_PMIOutline& theOutline);
};

} // namespace velto

#endif
