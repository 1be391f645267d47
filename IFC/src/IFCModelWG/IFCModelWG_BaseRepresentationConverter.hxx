#ifndef _IFCModelWG_BaseRepresentationConverter_HeaderFile
#define _IFCModelWG_BaseRepresentationConverter_HeaderFile

#include <Base_ProgressStatus.hxx>

#include <memory>

namespace velto {
namespace internal {

struct IFCModelWG_PartConverterContext;

//! What the converters of a part's representations share: the part
//! converter's progress status and the part's context.
class IFCModelWG_BaseRepresentationConverter
{
public:
    IFCModelWG_BaseRepresentationConverter (const Base_ProgressStatus&                              theStatus,
                                            const std::shared_ptr<IFCModelWG_PartConverterContext>& theContext)
    : myStatus (theStatus), myContext (theContext)
    {}

protected:
    Base_ProgressStatus                              myStatus;
    std::shared_ptr<IFCModelWG_PartConverterContext> myContext;
};

} // namespace internal
} // namespace velto

#endif
