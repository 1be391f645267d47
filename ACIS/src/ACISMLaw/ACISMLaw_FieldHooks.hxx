#ifndef _ACISMLaw_FieldHooks_HeaderFile
#define _ACISMLaw_FieldHooks_HeaderFile

#include <Base_Macro.hxx>

#include <istream>
#include <string>

namespace velto {
namespace internal {

class ACISBase_DataParser;
class ACISBase_Parser;
class ACISLaw_PatternLawData;

//! The parts of the law data that are not plain field lists, as the
//! generated reader drivers call them.
class VELTO_EXPORT ACISMLaw_FieldHooks
{
public:
    //! The pattern of a "PATTERN" datum, read past.
    static void ReadPatternFields (ACISLaw_PatternLawData& theData, const std::string& theTypeName,
                                   std::istream& theStream, ACISBase_DataParser& theCodec, ACISBase_Parser& theParser);
};

} // namespace internal
} // namespace velto

#endif
