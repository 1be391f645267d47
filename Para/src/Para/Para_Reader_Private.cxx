#include <Para_Reader_Private.hxx>

#include <ParaBase_Model.hxx>
#include <ParaBase_Parser.hxx>

#include <Standard_CLocaleSentry.hxx>

namespace velto {
namespace internal {

bool Para_Reader_Private::ReadFile (std::istream&                    theStream,
                                    std::shared_ptr<ParaBase_Model>& theModel,
                                    bool                             theSkipHeader,
                                    const Base_ProgressStatus&       theProgress)
{
    theModel.reset();
    // Numbers in text transmit files use '.' whatever the process locale.
    Standard_CLocaleSentry aLocale;
    ParaBase::Parser       aParser;
    const bool             isOk = aParser.Parse (theStream, theSkipHeader, theProgress);
    theModel                    = aParser.Model();
    return isOk;
}

} // namespace internal
} // namespace velto
