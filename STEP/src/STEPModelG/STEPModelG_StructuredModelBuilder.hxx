#ifndef _STEPModelG_StructuredModelBuilder_HeaderFile
#define _STEPModelG_StructuredModelBuilder_HeaderFile

#include <Base_Macro.hxx>

#include <memory>

namespace velto {
namespace internal {

class STEPBase_Model;
class STEPModelG_StructuredModel;

//! Analyses an entity model once into its structured model.
class VELTO_EXPORT STEPModelG_StructuredModelBuilder
{
public:
    static std::shared_ptr<STEPModelG_StructuredModel> Build (const STEPBase_Model& theModel);
};

} // namespace internal
} // namespace velto

#endif
