/*
 * Defines the destructor out of line, giving the class's virtual table one home.
 */
#include <ModelPrs_VisualisationBackendFactoryImpl.hxx>

namespace velto {
namespace internal {

ModelPrs_VisualisationBackendFactoryImpl::~ModelPrs_VisualisationBackendFactoryImpl() = default;

} // namespace internal
} // namespace velto
