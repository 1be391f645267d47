#include <ACISBase_FieldHooks.hxx>

#include <ACISBase_APATTERN.hxx>
#include <ACISBase_PatternMDriverHelper.hxx>

namespace velto {
namespace internal {

void ACISBase_FieldHooks::ReadPattern (ACISBase_APATTERN& thePattern, const std::string& theTypeName,
                                       std::istream& theStream, ACISBase_DataParser&, ACISBase_Parser& theParser)
{
    ACISBase_PatternMDriverHelper::Paste (theTypeName, theStream, opencascade::handle<ACISBase_ACISObject> (&thePattern),
                                          theParser);
}

} // namespace internal
} // namespace velto
