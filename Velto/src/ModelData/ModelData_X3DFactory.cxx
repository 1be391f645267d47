/*
 * Turns a stored blob into a geometry node on request: the stream accessor base loads the bytes, a
 * fresh storage decodes them by the given version, and no node is kept between calls.
 */
#include <ModelData_X3DFactory.hxx>

#include <ModelData_X3DStorage.hxx>

#include <X3DRendering_X3DGeometryNode.hxx>

#include <Base_Logger.hxx>

namespace velto {
namespace internal {

ModelData_X3DFactory::ModelData_X3DFactory (const std::shared_ptr<Base_IFStream>& theStream, int64_t thePosition,
                                            int64_t theFileSize, int theVersion)
: ModelData_StreamAccessor (theStream, thePosition, theFileSize), myVersion (theVersion)
{}

opencascade::handle<X3DRendering_X3DGeometryNode> ModelData_X3DFactory::Create()
{
    // The blob and the storage are both local, so concurrent calls share no decoding state.
    std::string aBlob;
    if (!Load (aBlob)) {
        VELTO_LOG_ERROR ("Native binary file: the vertex-set geometry at offset " << Position() << " cannot be read");
        return opencascade::handle<X3DRendering_X3DGeometryNode>();
    }
    // Decoding runs outside the stream's lock, in parallel with other loads.
    ModelData_X3DStorage aStorage;
    // The version selects the record layout, with or without texture data.
    if (!aStorage.Retrieve (aBlob.data(), aBlob.size(), myVersion)) {
        VELTO_LOG_ERROR ("Native binary file: the vertex-set geometry at offset " << Position() << " cannot be decoded");
        return opencascade::handle<X3DRendering_X3DGeometryNode>();
    }
    return aStorage.Get();
}

} // namespace internal
} // namespace velto
