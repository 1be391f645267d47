#include <ACISGTopo_GeneratorContext.hxx>

#include <ACISBase_Model.hxx>

namespace velto {
namespace internal {

int ACISGTopo_GeneratorContext::FileVersion() const
{
    return (myModel && !myModel->Header().IsNull()) ? myModel->Header()->Version() : 700;
}

} // namespace internal
} // namespace velto
