#include <STEPSchema_ReferenceWalker.hxx>

namespace velto {
namespace internal {

STEPSchema_ReferenceWalker::~STEPSchema_ReferenceWalker() = default;

} // namespace internal
} // namespace velto
