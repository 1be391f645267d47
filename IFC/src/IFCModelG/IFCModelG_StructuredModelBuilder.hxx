#ifndef _IFCModelG_StructuredModelBuilder_HeaderFile
#define _IFCModelG_StructuredModelBuilder_HeaderFile

#include <Base_Macro.hxx>

#include <memory>

namespace velto {
namespace internal {

class IFCBase_Model;
class IFCModelG_StructuredModel;

class VELTO_EXPORT IFCModelG_StructuredModelBuilder
{
public:
    //! Indexes the relationships, styles, layers, property sets, units and
    //! world frame of the entity model, in one pass over its instances.
    static std::shared_ptr<IFCModelG_StructuredModel> Build (const IFCBase_Model& theModel);
};

} // namespace internal
} // namespace velto

#endif
