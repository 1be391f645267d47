/*
 * Answers range and periodicity queries straight from the stored rangeStart, rangeEnd and closure,
 * computing nothing.
 */
#include <ACISGeom_IntCur.hxx>

namespace velto {
namespace internal {

double ACISGeom_IntCur::DefUMin() const
{
    return rangeStart;
}

double ACISGeom_IntCur::DefUMax() const
{
    return rangeEnd;
}

bool ACISGeom_IntCur::IsPeriodic() const
{
    return closure == ACISGeom::Closure_Periodic;
}

} // namespace internal
} // namespace velto
