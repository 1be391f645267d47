/*
 * Declares the writing counterpart of JTRWM_VertexShapeLODElementRMDriverHelper: a stateless call
 * that takes bindings, arrays and formatter, and appends the records to a stream. Coordinates,
 * normals, colours and texture coordinates are passed as non-const, so formatting may change them,
 * while flags and auxiliary fields are const. The texture coordinate pointer is indexed by
 * channel, 0 to 7, and must cover each bound channel.
 */
#ifndef _JTRWM_VertexShapeLODElementWMDriverHelper_HeaderFile
#define _JTRWM_VertexShapeLODElementWMDriverHelper_HeaderFile

#include <Base_Macro.hxx>

#include <ostream>

namespace velto {
namespace internal {

// Only references and pointers to these types are used here, so callers include the codec headers
// they need.
class JTBase_Formatter;
class JTCodec_CompressedAuxiliaryFieldsArray;
class JTCodec_CompressedVertexColorArray;
class JTCodec_CompressedVertexCoordinateArray;
class JTCodec_CompressedVertexFlagArray;
class JTCodec_CompressedVertexNormalArray;
class JTCodec_CompressedVertexTextureCoordinateArray;
class JTE_VertexBindings;

//! Writes the vertex arrays of a 9.x or 10.x shape that its bindings name.
class VELTO_EXPORT JTRWM_VertexShapeLODElementWMDriverHelper
{
public:
    //! Raises JTBase_WriteError for an array the formatter's version
    //! cannot hold.
    static void FormatCompressedVertexRecords (const JTE_VertexBindings&                       theBindings,
                                               JTCodec_CompressedVertexCoordinateArray&        theCoordinates,
                                               JTCodec_CompressedVertexNormalArray&            theNormals,
                                               JTCodec_CompressedVertexColorArray&             theColors,
                                               JTCodec_CompressedVertexTextureCoordinateArray* theTextureCoordinates,
                                               const JTCodec_CompressedVertexFlagArray&        theFlags,
                                               const JTCodec_CompressedAuxiliaryFieldsArray&   theAuxiliaryFields,
                                               const JTBase_Formatter&                         theFormatter,
                                               std::ostream&                                   theStream);
};

} // namespace internal
} // namespace velto

#endif
