#ifndef _STEPModelG_PMITableProviderBuilder_HeaderFile
#define _STEPModelG_PMITableProviderBuilder_HeaderFile

#include <STEPSchema_Representation.hxx>

#include <memory>
#include <vector>

namespace velto {
namespace internal {

class STEPG_GeneratorBuilder;
class STEPModelG_PMITableProvider;

//! Decides from a part's draughting representations whether it has PMI: the
//! last one with annotations and no camera holds the annotation planes,
//! those with annotations and a camera are saved views.
class VELTO_EXPORT STEPModelG_PMITableProviderBuilder
{
public:
    //! The representation whose annotation planes are read, null when none
    //! holds annotations without a camera; theSavedViews, when given, gets
    //! those with annotations and a camera.
    static boost::intrusive_ptr<STEPSchema_Representation> Annotations (
        const std::vector<boost::intrusive_ptr<STEPSchema_Representation>>& theRepresentations,
        std::vector<boost::intrusive_ptr<STEPSchema_Representation>>*       theSavedViews = nullptr);

    //! Null when no representation holds annotations without a camera.
    static std::shared_ptr<STEPModelG_PMITableProvider> Build (const std::vector<boost::intrusive_ptr<STEPSchema_Representation>>& theRepresentations,
                                                               const STEPG_GeneratorBuilder& theGeneratorBuilder);
};

} // namespace internal
} // namespace velto

#endif
