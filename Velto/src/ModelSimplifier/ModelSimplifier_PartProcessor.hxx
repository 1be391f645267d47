#ifndef _ModelSimplifier_PartProcessor_HeaderFile
#define _ModelSimplifier_PartProcessor_HeaderFile

#include <Base_Macro.hxx>
#include <ModelData_Part.hxx>

namespace velto {
namespace internal {

//! What a simplification tool makes of one part: the part that stands for
//! it in the rebuilt model, or a null part to drop it.
class VELTO_EXPORT ModelSimplifier_PartProcessor
{
public:
    virtual ~ModelSimplifier_PartProcessor() {}
    virtual ModelData_Part operator() (const ModelData_Part& thePart) = 0;
};

} // namespace internal
} // namespace velto

#endif
