#ifndef _FBXModelWG_PolyRepresentationConverter_HeaderFile
#define _FBXModelWG_PolyRepresentationConverter_HeaderFile

#include <ModelData_PolyRepresentation.hxx>

namespace velto {
namespace internal {

class FBXBase_Model;
class FBXModelWG_PolyConversionCache;

//! The shapes of a polygonal representation as FBX meshes and lines, each
//! set converted once (the cache): triangle sets and polyline sets; point
//! sets are not written.
class VELTO_EXPORT FBXModelWG_PolyRepresentationConverter
{
public:
    //! Nothing for a null representation; theFormat names the format the
    //! scene is built for in messages.
    static void Convert (const ModelData_PolyRepresentation& theRepresentation,
                         FBXModelWG_PolyConversionCache&     theCache,
                         double                              theCoefficient,
                         FBXBase_Model&                      theScene,
                         const char*                         theFormat);
};

} // namespace internal
} // namespace velto

#endif
