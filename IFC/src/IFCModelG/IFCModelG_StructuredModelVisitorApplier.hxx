#ifndef _IFCModelG_StructuredModelVisitorApplier_HeaderFile
#define _IFCModelG_StructuredModelVisitorApplier_HeaderFile

#include <Base_Macro.hxx>

#include <memory>

namespace velto {
namespace internal {

class IFC_ReaderParametersImpl;
class IFCModelG_ProductStructureVisitorWithConverter;
class IFCModelG_StructuredModel;

class VELTO_EXPORT IFCModelG_StructuredModelVisitorApplier
{
public:
    //! Walks the project's spatial and aggregation tree down to the leaf
    //! products, their representations and the representations their
    //! mapped items place, calling the visitor's paired enter and leave.
    static void Apply (IFCModelG_ProductStructureVisitorWithConverter&  theVisitor,
                       const std::shared_ptr<IFCModelG_StructuredModel>& theModel,
                       const std::shared_ptr<IFC_ReaderParametersImpl>&  theParameters);
};

} // namespace internal
} // namespace velto

#endif
