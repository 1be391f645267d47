#include <ModelData_ModelParser.hxx>

namespace velto {
namespace internal {

ModelData_ModelParser::ModelData_ModelParser (const Base_UTF16String& theDirectory)
: myVersion (-1),
  myFormatterVersion (0),
  myDirectory (theDirectory)
{
}

ModelData_ModelParser::~ModelData_ModelParser()
{
}

} // namespace internal
} // namespace velto
