#include <ParaTopo_EDGEHelper.hxx>

namespace velto {
namespace internal {

bool ParaTopo_EDGEHelper::Check (const EDGE&)
{
    return true;
}

} // namespace internal
} // namespace velto
