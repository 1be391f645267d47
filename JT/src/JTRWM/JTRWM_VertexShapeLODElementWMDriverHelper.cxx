/*
 * Writes the bound vertex arrays back to back, in the order in which
 * JTRWM_VertexShapeLODElementRMDriverHelper reads them. Nothing written here marks an absent
 * array, so a reader finds its place only with the same bindings. Each codec reports success as a
 * bool, and the first false becomes an exception that stops the records after it. What was written
 * before the exception stays in the stream.
 */
#include <JTRWM_VertexShapeLODElementWMDriverHelper.hxx>

#include <JTBase_DataError.hxx>
#include <JTBase_Formatter.hxx>
#include <JTCodec_CompressedAuxiliaryFieldsArray.hxx>
#include <JTCodec_CompressedVertexColorArray.hxx>
#include <JTCodec_CompressedVertexCoordinateArray.hxx>
#include <JTCodec_CompressedVertexFlagArray.hxx>
#include <JTCodec_CompressedVertexNormalArray.hxx>
#include <JTCodec_CompressedVertexTextureCoordinateArray.hxx>
#include <JTE_VertexBindings.hxx>

namespace velto {
namespace internal {

void JTRWM_VertexShapeLODElementWMDriverHelper::FormatCompressedVertexRecords (const JTE_VertexBindings&                       theBindings,
                                                                               JTCodec_CompressedVertexCoordinateArray&        theCoordinates,
                                                                               JTCodec_CompressedVertexNormalArray&            theNormals,
                                                                               JTCodec_CompressedVertexColorArray&             theColors,
                                                                               JTCodec_CompressedVertexTextureCoordinateArray* theTextureCoordinates,
                                                                               const JTCodec_CompressedVertexFlagArray&        theFlags,
                                                                               const JTCodec_CompressedAuxiliaryFieldsArray&   theAuxiliaryFields,
                                                                               const JTBase_Formatter&                         theFormatter,
                                                                               std::ostream&                                   theStream)
{
    // an array that cannot be written would leave a hole the reader then
    // misreads: fail the element instead
    auto aCheck = [] (bool theIsWritten, const char* theWhat) {
        // theWhat only completes the message: a false result for the normals gives "the vertex
        // normals could not be written".
        if (!theIsWritten) {
            throw JTBase_WriteError (std::string ("the vertex ") + theWhat + " could not be written");
        }
    };
    if (theBindings.HasCoordinates()) {
        aCheck (theCoordinates.Format (theFormatter, theStream), "coordinates");
    }
    if (theBindings.HasNormals()) {
        aCheck (theNormals.Format (theFormatter, theStream), "normals");
    }
    if (theBindings.HasColors()) {
        aCheck (theColors.Format (theFormatter, theStream), "colours");
    }
    // Channels go out in ascending order, as the reader expects them. The message does not carry
    // the channel number, so a failure in channel 3 reads like one in channel 0.
    for (int k = 0; k < 8; ++k) {
        if (theBindings.HasTextureCoordinates (k)) {
            aCheck (theTextureCoordinates[k].Format (theFormatter, theStream), "texture coordinates");
        }
    }
    if (theBindings.HasFlags()) {
        aCheck (theFlags.Format (theFormatter, theStream), "flags");
    }
    // This is the reader's version test: at 905 bound auxiliary fields are left out without an
    // error, because a 9.x read ends after the flags.
    if (theFormatter.Version() >= 1000 && theBindings.HasAuxiliaryFields()) {
        aCheck (theAuxiliaryFields.Format (theFormatter, theStream), "auxiliary fields");
    }
}

} // namespace internal
} // namespace velto
