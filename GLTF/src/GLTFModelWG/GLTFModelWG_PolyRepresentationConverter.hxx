#ifndef _GLTFModelWG_PolyRepresentationConverter_HeaderFile
#define _GLTFModelWG_PolyRepresentationConverter_HeaderFile

#include <ModelData_PolyRepresentation.hxx>

#include <cstddef>

namespace velto {
namespace internal {

class GLTFBase_BufferBuilder;
class GLTFModelWG_GeometryMap;

//! Writes the triangle sets of a polygonal representation that are not in
//! the map yet and records their accessors there; the triangles of no area
//! left out are added to theNbNoArea.
class VELTO_EXPORT GLTFModelWG_PolyRepresentationConverter
{
public:
    static void Convert (const ModelData_PolyRepresentation& theRep,
                         GLTFModelWG_GeometryMap&            theMap,
                         GLTFBase_BufferBuilder&             theBuilder,
                         double                              theScale,
                         size_t&                             theNbNoArea);
};

} // namespace internal
} // namespace velto

#endif
