/*
 * Starts the record counts of a file at zero and its warnings as not yet given, and looks entity
 * pointers up in the formatter's model.
 */
#include <IGESWM_FormatterContext.hxx>

#include <IGESBase_Model.hxx>
#include <IGESWM_Formatter.hxx>

namespace velto {
namespace internal {

// =======================================================================
IGESWM_FormatterContext::IGESWM_FormatterContext (const IGESWM_Formatter& theFormatter)
: globalRecords (0),
  directoryRecords (0),
  dataRecords (0),
  myFormatter (theFormatter)
{
    // Before C++20 a default-constructed atomic holds no defined value, so each flag is set here.
    for (std::atomic<bool>& aWarning : myWarnings) {
        aWarning = false;
    }
}

// =======================================================================
uint64_t IGESWM_FormatterContext::GetRankOfEntity (const IGESSchema_BaseEntity* theEntity) const
{
    return myFormatter.Model()->FindNumber (theEntity);
}

} // namespace internal
} // namespace velto
