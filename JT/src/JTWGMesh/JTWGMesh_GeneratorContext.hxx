#ifndef _JTWGMesh_GeneratorContext_HeaderFile
#define _JTWGMesh_GeneratorContext_HeaderFile

#include <JT_WriterParameters.hxx>

#include <Base_GeneratorContext.hxx>
#include <Base_GeneratorV2.hxx>

namespace velto {
namespace internal {

//! What the writer's mesh drivers read of the job: the writer's options.
class VELTO_EXPORT JTWGMesh_GeneratorContext : public Base_GeneratorContext
{
public:
    explicit JTWGMesh_GeneratorContext (const JT_WriterParameters& theParameters) : Parameters (theParameters) {}

    //! The context of a writer mesh generator; none for other generators.
    static const JTWGMesh_GeneratorContext* Of (const Base_GeneratorV2* theGenerator)
    {
        return theGenerator ? dynamic_cast<const JTWGMesh_GeneratorContext*> (theGenerator->Context().get()) : nullptr;
    }

public:
    JT_WriterParameters Parameters;
};

} // namespace internal
} // namespace velto

#endif
