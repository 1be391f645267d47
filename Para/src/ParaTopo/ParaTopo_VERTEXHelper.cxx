#include <ParaTopo_VERTEXHelper.hxx>

namespace velto {
namespace internal {

bool ParaTopo_VERTEXHelper::Check (const VERTEX&)
{
    return true;
}

} // namespace internal
} // namespace velto
