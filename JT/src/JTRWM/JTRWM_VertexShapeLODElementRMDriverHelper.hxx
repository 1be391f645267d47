/*
 * Declares one stateless entry point that fills codec arrays owned by the caller, so that several
 * shape readers can share a single record order. The version comes from the parser and the
 * presence of each array from the bindings. The texture coordinate pointer carries no length, so
 * the caller must provide all eight arrays even when few channels are bound.
 */
#ifndef _JTRWM_VertexShapeLODElementRMDriverHelper_HeaderFile
#define _JTRWM_VertexShapeLODElementRMDriverHelper_HeaderFile

#include <JTBase_MemoryBuffer.hxx>

#include <Base_Macro.hxx>

namespace velto {
namespace internal {

// These types appear below only by reference or pointer, so declarations are enough; code that
// creates the arrays must include their headers itself.
class JTBase_EntityParser;
class JTCodec_CompressedAuxiliaryFieldsArray;
class JTCodec_CompressedVertexColorArray;
class JTCodec_CompressedVertexCoordinateArray;
class JTCodec_CompressedVertexFlagArray;
class JTCodec_CompressedVertexNormalArray;
class JTCodec_CompressedVertexTextureCoordinateArray;
class JTE_VertexBindings;

//! Reads the vertex arrays of a 9.x or 10.x shape that its bindings name.
class VELTO_EXPORT JTRWM_VertexShapeLODElementRMDriverHelper
{
public:
    //! theTextureCoordinates points at eight arrays, channels 0 to 7.
    static void ParseCompressedVertexRecords (binary_memory_ibuffer&                          theBuffer,
                                              const JTBase_EntityParser&                      theParser,
                                              const JTE_VertexBindings&                       theBindings,
                                              JTCodec_CompressedVertexCoordinateArray&        theCoordinates,
                                              JTCodec_CompressedVertexNormalArray&            theNormals,
                                              JTCodec_CompressedVertexColorArray&             theColors,
                                              JTCodec_CompressedVertexTextureCoordinateArray* theTextureCoordinates,
                                              JTCodec_CompressedVertexFlagArray&              theFlags,
                                              JTCodec_CompressedAuxiliaryFieldsArray&         theAuxiliaryFields);
};

} // namespace internal
} // namespace velto

#endif
