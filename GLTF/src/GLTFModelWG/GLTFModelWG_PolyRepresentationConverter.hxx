#ifndef _GLTFModelWG_PolyRepresentationConverter_HeaderFile
#define _GLTFModelWG_PolyRepresentationConverter_HeaderFile

#include <ModelData_PolyRepresentation.hxx>

namespace velto {
namespace internal {

class GLTFBase_BufferBuilder;
class GLTFModelWG_GeometryMap;

//! Writes the triangle sets of a polygonal representation that are not in
//! the map yet and records their accessors there.
class VELTO_EXPORT GLTFModelWG_PolyRepresentationConverter
{
public:
    static void Convert (const ModelData_PolyRepresentation& theRep,
                         GLTFModelWG_GeometryMap&            theMap,
                         GLTFBase_BufferBuilder&             theBuilder,
                         double                              theScale);
};

} // namespace internal
} // namespace velto

#endif
