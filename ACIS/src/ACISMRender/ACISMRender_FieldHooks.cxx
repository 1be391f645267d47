/*
 * Reads the colour of a material's advanced data, which only two kinds carry, past the values that
 * stand before it.
 */
#include <ACISMRender_FieldHooks.hxx>

#include <ACISBase_DataParser.hxx>
#include <ACISRender_RhMaterial.hxx>

namespace velto {
namespace internal {

void ACISMRender_FieldHooks::ReadRhMaterialAdvanced (ACISRender_RhMaterial& theMaterial, const std::string&,
                                                     std::istream& theStream, ACISBase_DataParser& theCodec,
                                                     ACISBase_Parser&)
{
    std::string aKind;
    theCodec.ParseString (theStream, aKind);
    // For another kind only the name has been consumed, and the material keeps the colour it had.
    if (aKind != "plain" && aKind != "chrome") {
        return;
    }
    // Read only to bring the stream to the colour; neither value is kept.
    std::string aText;
    double      aReal = 0.0;
    theCodec.ParseString (theStream, aText);
    theCodec.ParseReal (theStream, aReal);
    theCodec.ParseReal (theStream, theMaterial.red);
    theCodec.ParseReal (theStream, theMaterial.green);
    theCodec.ParseReal (theStream, theMaterial.blue);
}

} // namespace internal
} // namespace velto
