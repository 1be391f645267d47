/*
 * Ignores its arguments and returns null, so a polyline set adds no accessor and no bytes to the
 * buffer.
 */
#include <GLTFModelWG_LineSetConverter.hxx>

namespace velto {
namespace internal {

std::shared_ptr<GLTFModelWG_AccessorIndices> GLTFModelWG_LineSetConverter::Convert (const ModelData_PolyLineSet&,
                                                                                    GLTFBase_BufferBuilder&, double)
{
    return nullptr;
}

} // namespace internal
} // namespace velto
