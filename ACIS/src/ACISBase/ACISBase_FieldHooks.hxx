#ifndef _ACISBase_FieldHooks_HeaderFile
#define _ACISBase_FieldHooks_HeaderFile

#include <Base_Macro.hxx>

#include <istream>
#include <string>

namespace velto {
namespace internal {

class ACISBase_APATTERN;
class ACISBase_DataParser;
class ACISBase_Parser;

//! The parts of the file layer's records that are not plain field lists,
//! as the generated reader drivers call them.
class VELTO_EXPORT ACISBase_FieldHooks
{
public:
    //! The body of a pattern record, read past.
    static void ReadPattern (ACISBase_APATTERN& thePattern, const std::string& theTypeName, std::istream& theStream,
                             ACISBase_DataParser& theCodec, ACISBase_Parser& theParser);
};

} // namespace internal
} // namespace velto

#endif
