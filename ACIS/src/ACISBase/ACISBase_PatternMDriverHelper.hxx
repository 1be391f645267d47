#ifndef _ACISBase_PatternMDriverHelper_HeaderFile
#define _ACISBase_PatternMDriverHelper_HeaderFile

#include <ACISBase_ACISObject.hxx>

#include <istream>
#include <string>

namespace velto {
namespace internal {

class ACISBase_Parser;

//! Reads the body of a pattern (a pattern record, or a pattern law datum):
//! nothing of it is kept.
class VELTO_EXPORT ACISBase_PatternMDriverHelper
{
public:
    //! From version 1100 an integer; six laws; a count of transforms, each
    //! behind "T"; a last optional transform.
    static void Paste (const std::string& theTypeName, std::istream& theStream,
                       const opencascade::handle<ACISBase_ACISObject>& theObject, ACISBase_Parser& theParser);
};

} // namespace internal
} // namespace velto

#endif
