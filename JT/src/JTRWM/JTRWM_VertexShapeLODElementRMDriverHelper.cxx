/*
 * Reads the vertex arrays of a shape from one buffer in a fixed order: coordinates, normals,
 * colours, texture channels, flags, auxiliary fields. The bindings decide which arrays are
 * present, and each parse goes on from where the one before it left the buffer, so bindings and
 * order must both match what was written. An array that is not bound takes no bytes and its
 * argument stays as the caller passed it.
 */
#include <JTRWM_VertexShapeLODElementRMDriverHelper.hxx>

#include <JTBase_EntityParser.hxx>
#include <JTCodec_CompressedAuxiliaryFieldsArray.hxx>
#include <JTCodec_CompressedVertexColorArray.hxx>
#include <JTCodec_CompressedVertexCoordinateArray.hxx>
#include <JTCodec_CompressedVertexFlagArray.hxx>
#include <JTCodec_CompressedVertexNormalArray.hxx>
#include <JTCodec_CompressedVertexTextureCoordinateArray.hxx>
#include <JTE_VertexBindings.hxx>

namespace velto {
namespace internal {

void JTRWM_VertexShapeLODElementRMDriverHelper::ParseCompressedVertexRecords (binary_memory_ibuffer&                          theBuffer,
                                                                              const JTBase_EntityParser&                      theParser,
                                                                              const JTE_VertexBindings&                       theBindings,
                                                                              JTCodec_CompressedVertexCoordinateArray&        theCoordinates,
                                                                              JTCodec_CompressedVertexNormalArray&            theNormals,
                                                                              JTCodec_CompressedVertexColorArray&             theColors,
                                                                              JTCodec_CompressedVertexTextureCoordinateArray* theTextureCoordinates,
                                                                              JTCodec_CompressedVertexFlagArray&              theFlags,
                                                                              JTCodec_CompressedAuxiliaryFieldsArray&         theAuxiliaryFields)
{
    if (theBindings.HasCoordinates()) {
        theCoordinates.Parse (theBuffer, theParser);
    }
    if (theBindings.HasNormals()) {
        theNormals.Parse (theBuffer, theParser);
    }
    if (theBindings.HasColors()) {
        theColors.Parse (theBuffer, theParser);
    }
    // Bound channels need not be contiguous: with only channels 0 and 2 bound, entries 0 and 2 are
    // parsed back to back and entry 1 is not touched.
    for (int k = 0; k < 8; ++k) {
        if (theBindings.HasTextureCoordinates (k)) {
            theTextureCoordinates[k].Parse (theBuffer, theParser);
        }
    }
    if (theBindings.HasFlags()) {
        theFlags.Parse (theBuffer, theParser);
    }
    // Below 1000 an auxiliary binding is ignored, not rejected: for version 905 reading ends after
    // the flags.
    if (theParser.Version() >= 1000 && theBindings.HasAuxiliaryFields()) {
        theAuxiliaryFields.Parse (theBuffer, theParser);
    }
}

} // namespace internal
} // namespace velto
