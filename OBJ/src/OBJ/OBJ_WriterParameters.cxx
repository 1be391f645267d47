/*
 * Keeps the OBJ writer's options and their defaults in a block the public class reaches by a
 * downcast. The accessors returning references change that block in place, and the formatter reads
 * it during the export.
 */
#include <OBJ_WriterParameters.hxx>

namespace velto {

namespace internal {

OBJ_WriterParametersImpl::OBJ_WriterParametersImpl()
: myWriteNormals (true),
  myNumberOfDecimals (6),
  myToGenerateMtlFile (true),
  myOverrideDuplicateNames (true),
  myReplaceSpacesInNames (false)
{}

} // namespace internal

OBJ_WriterParameters::OBJ_WriterParameters()
: Base_WriterParameters (new internal::OBJ_WriterParametersImpl())
{}

internal::OBJ_WriterParametersImpl& OBJ_WriterParameters::OBJImpl() const
{
    return static_cast<internal::OBJ_WriterParametersImpl&> (*Impl());
}

bool OBJ_WriterParameters::WriteNormals() const { return OBJImpl().myWriteNormals; }
bool& OBJ_WriterParameters::WriteNormals() { return OBJImpl().myWriteNormals; }
bool OBJ_WriterParameters::ToGenerateMtlFile() const { return OBJImpl().myToGenerateMtlFile; }
bool& OBJ_WriterParameters::ToGenerateMtlFile() { return OBJImpl().myToGenerateMtlFile; }
// When on, a second part named "bolt" has its first shape written as "bolt_1" and a third part's
// as "bolt_2".
bool OBJ_WriterParameters::OverrideDuplicateNames() const { return OBJImpl().myOverrideDuplicateNames; }
bool& OBJ_WriterParameters::OverrideDuplicateNames() { return OBJImpl().myOverrideDuplicateNames; }
bool OBJ_WriterParameters::ReplaceSpacesInNames() const { return OBJImpl().myReplaceSpacesInNames; }
bool& OBJ_WriterParameters::ReplaceSpacesInNames() { return OBJImpl().myReplaceSpacesInNames; }
// Has no accessor returning a reference, unlike the other options here; with the default of 6, a
// coordinate of 1.5 is written as 1.500000.
int OBJ_WriterParameters::NumberOfDecimals() const { return OBJImpl().myNumberOfDecimals; }

} // namespace velto
