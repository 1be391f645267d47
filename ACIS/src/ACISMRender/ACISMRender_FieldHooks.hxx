#ifndef _ACISMRender_FieldHooks_HeaderFile
#define _ACISMRender_FieldHooks_HeaderFile

#include <Base_Macro.hxx>

#include <istream>
#include <string>

namespace velto {
namespace internal {

class ACISBase_DataParser;
class ACISBase_Parser;
class ACISRender_RhMaterial;

//! The parts of the render records that are not plain field lists, as the
//! generated reader drivers call them.
class VELTO_EXPORT ACISMRender_FieldHooks
{
public:
    //! Advanced data: a kind name; "plain" and "chrome" carry a string, a
    //! real and then the colour.
    static void ReadRhMaterialAdvanced (ACISRender_RhMaterial& theMaterial, const std::string& theTypeName,
                                        std::istream& theStream, ACISBase_DataParser& theCodec,
                                        ACISBase_Parser& theParser);
};

} // namespace internal
} // namespace velto

#endif
