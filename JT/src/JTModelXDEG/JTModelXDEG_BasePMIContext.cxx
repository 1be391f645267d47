#include <JTModelXDEG_BasePMIContext.hxx>

namespace velto {
namespace internal {

JTModelXDEG_BasePMIContext::~JTModelXDEG_BasePMIContext() {}

} // namespace internal
} // namespace velto
