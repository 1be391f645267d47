#ifndef _STEPModelWG_BaseRepresentationConverter_HeaderFile
#define _STEPModelWG_BaseRepresentationConverter_HeaderFile

#include <Base_ProgressStatus.hxx>

#include <memory>

namespace velto {
namespace internal {

class STEPModelWG_PartConverterContext;

//! What the converters of a part's representations share: the part's
//! progress status and its context.
class VELTO_EXPORT STEPModelWG_BaseRepresentationConverter
{
public:
    STEPModelWG_BaseRepresentationConverter (const Base_ProgressStatus&                               theStatus,
                                             const std::shared_ptr<STEPModelWG_PartConverterContext>& theContext)
    : myStatus (theStatus), myContext (theContext)
    {}

    ~STEPModelWG_BaseRepresentationConverter() {}

protected:
    Base_ProgressStatus                               myStatus;
    std::shared_ptr<STEPModelWG_PartConverterContext> myContext;
};

} // namespace internal
} // namespace velto

#endif
