#ifndef _ModelData_PMICompositeOutline_HeaderFile
#define _ModelData_PMICompositeOutline_HeaderFile

#include <ModelData_PMIOutline.hxx>

#include <cstddef>

namespace velto {

namespace internal {
class ModelData_PMICompositeOutlineImpl;
}

//! A group of outlines of any kind (composites included), in order of addition.
class VELTO_EXPORT ModelData_PMICompositeOutline : public ModelData_PMIOutline
{
public:
    //! A null outline.
    ModelData_PMICompositeOutline() {}

    explicit ModelData_PMICompositeOutline (const internal::ModelData_PMICompositeOutlineImpl* theImpl);

    //! Appends the outline (shared), first creating the outline on a null
    //! handle; a null outline is ignored.
    void Append (const ModelData_PMIOutline& theOutline);

    //! True for a null outline or one without outlines.
    bool IsEmpty() const;

    //! 0 for a null outline.
    size_t NumberOfOutlines() const;

    //! The outline at the index; the outline must not be null and the index
    //! must be below the count.
    const ModelData_PMIOutline& Outline (size_t theIndex) const;

    //! True when the outline is not null and of this kind.
    static bool CompareType (const ModelData_PMIOutline& theOutline);
};

} // namespace velto

#endif
