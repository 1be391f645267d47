#include <SLD_ReaderImplBase.hxx>

namespace velto {
namespace internal {

SLD_ReaderImplBase::~SLD_ReaderImplBase() {}

} // namespace internal
} // namespace velto
