#ifndef _STEPBase_Helper_HeaderFile
#define _STEPBase_Helper_HeaderFile

#include <Base_Macro.hxx>
#include <P21RM_Parser.hxx>
#include <STEPBase_Model.hxx>

namespace velto {
namespace internal {

//! Start-up of the STEP library.
class VELTO_EXPORT STEPBase_Helper
{
public:
    //! Builds the library's process-wide tables once (the keyword table and
    //! the list of combined-type keywords); later calls return at once. Safe
    //! from any thread, also from a static initialiser.
    static void InitStatic();
};

template <> VELTO_EXPORT void P21RM_Parser<STEPBase_Model>::FillDrivers();
template <> VELTO_EXPORT const P21RM_DriverTable& P21RM_Parser<STEPBase_Model>::GetDrivers();
template <> VELTO_EXPORT void P21RM_Parser<STEPBase_Model>::InitCombinedEntities();
template <> VELTO_EXPORT const P21RM_BaseParser::KeywordList& P21RM_Parser<STEPBase_Model>::GetCombinedBases();

} // namespace internal
} // namespace velto

#endif
