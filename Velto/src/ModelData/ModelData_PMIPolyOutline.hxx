#ifndef _ModelData_PMIPolyOutline_HeaderFile
#define _ModelData_PMIPolyOutline_HeaderFile

#include <ModelData_PolyLineSet.hxx>
#include <ModelData_PMIOutline.hxx>

namespace velto {

namespace internal {
class ModelData_PMIPolyOutlineImpl;
}

//! An outline of 3D polylines (the set is shared).
class VELTO_EXPORT ModelData_PMIPolyOutline : public ModelData_PMIOutline
{
public:
    //! A null outline.
    ModelData_PMIPolyOutline() {}

    //! Stores the set through SetLineSet(): a null set leaves a null outline.
    explicit ModelData_PMIPolyOutline (const ModelData_PolyLineSet& theLineSet);

    explicit ModelData_PMIPolyOutline (const internal::ModelData_PMIPolyOutlineImpl* theImpl);

    //! Shares the set, first creating the outline on a null handle; a null
    //! set is ignored.
    void SetLineSet (const ModelData_PolyLineSet& theLineSet);

    //! The set; a null set for a null outline.
    ModelData_PolyLineSet LineSet() const;

    //! True when the outline is not null and of this kind.
    static bool CompareType (const ModelData_PMIOutline& theOutline);
};

} // namespace velto

#endif
