/*
 * Holds the state behind composite outline handles: a vector of base outline handles, plus the
 * entry point through which a visitor reaches the group.
 */
#ifndef _ModelData_PMICompositeOutlineImpl_HeaderFile
#define _ModelData_PMICompositeOutlineImpl_HeaderFile

#include <Base_Allocator.hxx>
#include <ModelData_PMIOutline.hxx>
#include <ModelData_PMIOutlineImpl.hxx>

#include <vector>

namespace velto {
namespace internal {

class VELTO_EXPORT ModelData_PMICompositeOutlineImpl : public ModelData_PMIOutlineImpl
{
public:
    typedef std::vector<ModelData_PMIOutline, Base_Allocator<ModelData_PMIOutline> > OutlineVector;

    ModelData_PMICompositeOutlineImpl() {}

    void Accept (ModelData_PMIOutlineVisitor& theVisitor) override;

public:
    // Elements are base handles, so a composite can hold curve outlines and further composites
    // side by side.
    OutlineVector myOutlines;
};

} // namespace internal
} // namespace velto

#endif
