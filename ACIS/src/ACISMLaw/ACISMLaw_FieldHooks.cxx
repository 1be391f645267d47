/*
 * Passes the pattern of a law datum on to ACISBase_PatternMDriverHelper, which is given the parser
 * rather than the codec.
 */
#include <ACISMLaw_FieldHooks.hxx>

#include <ACISBase_PatternMDriverHelper.hxx>
#include <ACISLaw_PatternLawData.hxx>

namespace velto {
namespace internal {

void ACISMLaw_FieldHooks::ReadPatternFields (ACISLaw_PatternLawData& theData, const std::string& theTypeName,
                                             std::istream& theStream, ACISBase_DataParser&, ACISBase_Parser& theParser)
{
    // The temporary handle takes a reference and releases it, so theData must already be held by a
    // handle, or it would be deleted here.
    ACISBase_PatternMDriverHelper::Paste (theTypeName, theStream, opencascade::handle<ACISBase_ACISObject> (&theData),
                                          theParser);
}

} // namespace internal
} // namespace velto
